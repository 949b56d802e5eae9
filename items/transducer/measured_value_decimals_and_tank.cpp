// The raw distance and the measured value that the device reports, the number of decimals
// of the displayed value and the shape of the vessel.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// A service value in millimetres or inches by the distance unit, never written.
CDDObject* CAttributeCalculation::CalcAttributes_parUnfilteredDistanceRaw(CalculationContext context,
                                                                          CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("unfilt. dist. raw")
        .UnitBy(FineLengthUnit)
        .Class({9})
        .Float(-1)
        .DisplayFormat("5.3f")
        .EditFormat("5.3f")
        .Default(0)
        .Handling({kRead});
    return v.Done();
}

// Shown with the chosen number of decimals under the decimal display format; its unit is
// the customer unit, through the unit relation.
CDDObject* CAttributeCalculation::CalcAttributes_parMeasuredValue(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("measured value|de|Messwert|fr|Valeur de mesure|es|Messwert|it|Valore di misura|nl|gemeten waarde")
        .Class({9})
        .Float(-1)
        .DisplayFormatBy([](const Conditions& c, CStrPP& format) {
            if (c.NotEqual(ID_parFormatDisplay_ft, 0))
                format = "9.3f";
            else if (c.Equal(ID_parNoOfDecimals, 0))
                format = "9.0f";
            else if (c.Equal(ID_parNoOfDecimals, 1))
                format = "9.1f";
            else if (c.Equal(ID_parNoOfDecimals, 2))
                format = "9.2f";
            else if (c.Equal(ID_parNoOfDecimals, 3))
                format = "9.3f";
            else
                format = "9.3f";  // a number of decimals out of range
        })
        .Handling({kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parNoOfDecimals(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("no.of decimals|de|Nachkommast.|fr|decimales|es|Nachkommast.|it|decimali|nl|aantal decim.")
        .Class({14})
        .Enumerated(1, 0)
        .Default(2)
        .Enumerator(0, "x")
        .Enumerator(1, "x.x")
        .Enumerator(2, "x.xx")
        .Enumerator(3, "x.xxx")
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead});
    return v.Done();
}

// The horizontal cylinder (20) stands second; there is no value 1 and no default.
CDDObject* CAttributeCalculation::CalcAttributes_parTankShape(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("tank shape|de|Tankgeometrie|fr|Forme reservoir|es|Tankgeometrie|it|Forma serbatoio|nl|Tankvorm")
        .Class({14})
        .Enumerated(1, 20)
        .Enumerator(0, TX("dome ceiling|de|Klöpperdeckel|fr|Toit bombé|es|techo bóveda|it|tetto bombato|nl|dome plafond"))
        .Enumerator(20, "horizontal cyl|de|zyl.liegend|fr|Cyl. horizont.|es|cilind. horiz.|it|cilind. orizz.|nl|horizont. cyl.")
        .Enumerator(2, "bypass|de|Bypass|fr|Bypass|es|bypass|it|bypass|nl|by-pass")
        .Enumerator(3, "stilling well|de|Schwallrohr|fr|Tube de mesure|es|tubo tranquil.|it|tubo di calma|nl|duikpyp")
        .Enumerator(4, "flat ceiling|de|Flachdeckel|fr|Toit plat|es|techo plano|it|tetto piatto|nl|vlak plafond")
        .Enumerator(5, TX("sphere|de|Kugeltank|fr|Sphérique|es|esfera|it|sfera|nl|sferisch"))
        .Enumerator(6, TX("no ceiling|de|offene Behält.|fr|Ouvert|es|nivel abierto|it|livello aperto|nl|open niveau"))
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead});
    return v.Done();
}

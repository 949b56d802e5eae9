// The output-scale unit relation, the block's decimal point, linearisation type and
// fail-safe parameters. None of these builders asks the host for a value.
#include "core/attribute_calculation.h"
#include "items/kit/structures.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// The thirteen values shown in the output unit.
CDDObject* CAttributeCalculation::CalcAttributes_AI_1_OUT_SCALE_UNIT(CalculationContext, CDDObject* item) {
    // The unit comes from ID_func1_AI_out_unit, and every ID in the list is shown in that unit. A
    // value that should follow the output unit has to be added to this list;
    // ID_func1_AI_FSafeValue is the last entry. The context parameter is unnamed because the
    // relation is built from the item alone and no host value is read.
    return BuildUnitRelation(*this, item, ID_func1_AI_out_unit,
                             {ID_func1_AI_out_value, ID_func1_AI_out_upper_range_value,
                              ID_func1_AI_out_lower_range_value, ID_func1_AI_alarm_hys, ID_func1_AI_hi_hi_lim,
                              ID_func1_AI_hi_lim, ID_func1_AI_lo_lim, ID_func1_AI_lo_lo_lim, ID_func1_AI_hi_hi_alm_value,
                              ID_func1_AI_hi_alm_value, ID_func1_AI_lo_alm_value, ID_func1_AI_lo_lo_alm_value,
                              ID_func1_AI_FSafeValue});
}

// The digits after the point, offered as the dedicated values 0 to 7.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_out_decimal_point(CalculationContext context,
                                                                           CDDObject* item) {
    // Each builder in this file has the same shape. It constructs a VariableBuilder from this
    // calculation, the context and the item, chains the attributes onto it, and returns what
    // Done() yields.
    VariableBuilder v(*this, context, item);
    // The default 2 means two digits after the point, so a value would show as 12.34. Each of the
    // eight dedicated values 0 to 7 is labelled with its own digit. Signed(1) keeps the variable
    // to a single byte, which these eight values fit easily.
    v.Label(TX("Decimal Point  |de|Dezimalpunkt  |fr|Point décimal  |it|Punto decimale  |es|Punto decimal"))
        .Help(TX("The number of digits to the right of the decimal point.  |de|Die Anzahl der Stellen rechts vom "
                 "Dezimalpunkt.  |fr|Le nombre de chiffres à droite du point décimal.  |it|Il numero di cifre a "
                 "destra del punto decimale.  |es|El número de cifras a la derecha del punto decimal."))
        .Class({14})
        .Signed(1)
        .Default(2)
        .DedicatedValue(0, "0")
        .DedicatedValue(1, "1")
        .DedicatedValue(2, "2")
        .DedicatedValue(3, "3")
        .DedicatedValue(4, "4")
        .DedicatedValue(5, "5")
        .DedicatedValue(6, "6")
        .DedicatedValue(7, "7")
        .Handling({kRead, kWrite});
    // The object Done() yields is the one the host receives for this item. Any attribute chained
    // after this point would not be part of it.
    return v.Done();
}

// Only enumerator 0 (Linear) is offered, and the default 0 is that same entry. The only
// characterization a user can select here is therefore linear, which the help text describes as no
// linearization.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_lin_type(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Characterization Type  |de|Kennlinientyp  |fr|Type de caractéristique  |it|Tipo curve "
               "caratteristiche  |es|Tipo de característica"))
        .Help(TX("Selects the type of linearization. The selection LINEAR means no   linearization.  |de|Wählt die "
                 "Art der Linearisierung. Die Auswahl LINEAR bedeutet keine   Linearisierung.  |fr|Sélectionne le "
                 "type de linéarisation. La sélection LINEAIRE signifie aucune   linéarisation.  |it|Seleziona il "
                 "tipo di linearizzazione. La selezione LINEARE significa nessuna   linearizzazione.  "
                 "|es|Selecciona el tipo de linealización. La selección LINEAL significa ninguna   linealización."))
        .Class({14})
        .Enumerated(1, 0)
        .Default(0)
        .Enumerator(0, TX("Linear  |de|Linear  |fr|Linéaire  |it|Lineare  |es|Lineal"))
        .Handling({kRead, kWrite});
    // Adding another characterization type means adding an Enumerator before Handling in the chain
    // above. The default can stay at 0.
    return v.Done();
}

// The largest index is given as 0, although the largest value is 2.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_FSafeType(CalculationContext context, CDDObject* item) {
    // Three enumerators, 0 to 2, are listed. The default 1 keeps the last valid output value.
    // Value 0 hands over the fail-safe default value built by CalcAttributes_func1_AI_FSafeValue,
    // and value 2 passes on the calculated value.
    VariableBuilder v(*this, context, item);
    v.Label("Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  |it|Comportamento in caso di "
            "guasto  |es|Comportamiento en caso de fallo")
        .Help(TX("Fail safe mode: Defines reaction of device if failure of the actual   used setpoint is still "
                 "detected after 'Fail safe time' or if the   status of the actual used setpoint is 'Initiate fail "
                 "safe'.  |de|Ausfallverhalten: Legt die Reaktion des Geräts fest, wenn ein Fehler des aktuell   "
                 "verwendeten Sollwerts nach der 'Fail safe time' noch erkannt wird oder wenn der   Status des "
                 "aktuell verwendeten Sollwerts 'Gehe in Fail-Safe' ist.  |fr|Comportement en cas de panne : définit "
                 "la réaction de l'appareil si une panne de la consigne   utilisée est encore détectée après le "
                 "'Fail safe time' ou si l'état   de la consigne utilisée est 'Initialiser le dispositif de "
                 "sécurité'.  |it|Comportamento in caso di guasto: definisce la reazione dell'apparecchio se un guasto "
                 "del setpoint   attuale è ancora rilevato dopo il 'Fail safe time' o se lo   stato del setpoint "
                 "attuale è 'Vai in posizione di sicurezza'.  |es|Comportamiento en caso de fallo: define la reacción "
                 "del aparato si el fallo del valor   de consigna usado sigue detectándose tras el 'Fail safe time' o "
                 "si el   estado del valor de consigna usado es 'Pasa a autoprotección'."))
        .Class({14})
        .Enumerated(1, 0)
        .Default(1)
        .Enumerator(0, TX("Default value is used as output value.  |de|Der Ersatzwert wird in den Ausgangswert "
                          "übernommen  |fr|La valeur de remplacement sera prise comme valeur de sortie  |it|Il valore "
                          "sostitutivo viene acquisito dall'uscita  |es|El valor de salida adopta el valor de "
                          "sustitución"))
        .Enumerator(1, TX("Storing last valid Output Value.  |de|Speichern des letzten gültigen Ausgangswerts.  "
                          "|fr|Enregistrement de la dernière valeur de sortie  |it|Salvataggio dell'ultimo valore di "
                          "uscita.  |es|Guardando el último valor de salida."))
        .Enumerator(2, TX("The calculated output value is incorrect  |de|Am Ausgang liegt der falsch berechnete "
                          "Meßwert an  |fr|La valeur de sortie est incorrecte  |it|Il valore di misura applicato "
                          "all'uscita è errato  |es|La salida tiene aplicado un valor de medida incorrecto."))
        .Handling({kRead, kWrite});
    // Like every builder here, the mode only sets read and write handling. It takes no value from
    // the host, so the enumerator list is the same on every build.
    return v.Done();
}

// Shown in the output unit through the output-scale unit relation; the default is the int 0.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_FSafeValue(CalculationContext context, CDDObject* item) {
    // Float with default 0. Because ID_func1_AI_FSafeValue is in the unit relation built by
    // CalcAttributes_AI_1_OUT_SCALE_UNIT, this value is displayed in whatever unit
    // ID_func1_AI_out_unit currently holds. This matches the help text's statement that it shares
    // the unit of OUT.
    VariableBuilder v(*this, context, item);
    v.Label(TX("Fail Safe Default Value  |de|Sicherheits-Vorgabewert  |fr|Valeur de sécurité par défaut  |it|Valore "
               "di sicurezza prefissato  |es|Valor predeterminado de autoprotección"))
        .Help(TX("Default value for the OUT parameter, if sensor or sensor electronic   fault is detected. The unit "
                 "of this parameter is the same as the OUT one.  |de|Vorgabewert für den Parameter OUT, wenn ein "
                 "Sensor- oder Sensorelektronik-   fehler erkannt wird. Die Einheit dieses Parameters ist die von "
                 "OUT.  |fr|Valeur par défaut du paramètre OUT en cas de défaut du capteur ou de   l'électronique du "
                 "capteur. L'unité de ce paramètre est celle de OUT.  |it|Valore prefissato per il parametro OUT, se "
                 "viene rilevato un guasto del sensore o   dell'elettronica del sensore. L'unità di questo parametro "
                 "è quella di OUT."))
        .Class({14})
        .Float()
        .Default(0)
        .Handling({kRead, kWrite});
    // The unit does not appear in this builder. Changing how the fail-safe value is displayed
    // means editing the relation list, not this chain.
    return v.Done();
}

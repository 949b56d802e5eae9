// The manufacturer identification list and the variables of the identification check that
// carry it: the maker the device reports and the maker the check requires.
#include "items/identification/manufacturers.h"

#include "core/device_constants.h"
#include "items/identification/shared_texts.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

struct ManufacturerCode {
    std::int32_t code;
    const char* name;  // the enumerator's description
};

// The 117 entries, in the order the variables offer them.
const ManufacturerCode* ManufacturerCodes(int& count) {
    static const ManufacturerCode kCodes[] = {
#include "items/identification/manufacturer_codes.inc"
    };
    count = static_cast<int>(sizeof kCodes / sizeof kCodes[0]);
    return kCodes;
}

}  // namespace

CDDObject* BuildManufacturerVariable(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                                     enumDDVariableClassType classIndex, std::int32_t maxEnumIndex) {
    VariableBuilder v(calc, context, item);
    v.Label(TX("Manufacturer  |de|Hersteller  |fr|Constructeur  |it|Costruttore  |es|Fabricante"))
        .Help(TX("References a specific manufacturer, which is usually a company name,   that is responsible for "
                 "the manufacture of this Field Device.  |de|Kennzeichnet eindeutig den Hersteller des "
                 "Feldgerätes. Üblicherweise   der Name der Firma, die das entsprechende Feldgerät herstellt.  "
                 "|fr|Spécifie clairement le constructeur de l'appareil de terrain, généralement   le nom de la "
                 "société qui fabrique l'appareil de terrain.  |it|Contrassegna univocamente il costruttore "
                 "dell'apparecchio di campo.   Si tratta di solito del nome della ditta costruttrice di tali "
                 "apparecchi.  |es|Identifica a un fabricante específico que es por lo general la razón   social "
                 "de una empresa productora del aparato de campo respectivo. "))
        .Class({classIndex})
        .Enumerated(2, maxEnumIndex)
        .Default(kOwnManufacturerCode);
    int count = 0;
    const ManufacturerCode* codes = ManufacturerCodes(count);
    for (int i = 0; i < count; ++i) v.Enumerator(codes[i].code, codes[i].name);
    v.Handling({kRead});
    return v.Done();
}

// The identification check's variables are local to the tool (class 12) and put 0 as the
// largest enumeration index.
CDDObject* CAttributeCalculation::CalcAttributes_id_phys_manufacturer_id(CalculationContext context,
                                                                       CDDObject* item) {
    return BuildManufacturerVariable(*this, context, item, 12, 0);
}

CDDObject* CAttributeCalculation::CalcAttributes_id_phys_manufacturer_id_required(CalculationContext context,
                                                                                CDDObject* item) {
    return BuildManufacturerVariable(*this, context, item, 12, 0);
}

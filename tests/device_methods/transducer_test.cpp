// The first transducer parameters: their constant attributes, the handling rules under the
// unlock code, the attributes chosen by the distance unit and the other current values, and
// the two methods.
#include <string>
#include <vector>

#include "core/device_constants.h"
#include "items/kit/text.h"
#include "tests/device_methods/device_methods_fixture.h"

namespace {

// The attributes a variable builder puts, in order, without label, help, handling, the
// class flags it resets and the enumerators (checked on their own).
std::string Summary(const CDDObject& item) {
    std::string out;
    for (const auto& r : item.log().records()) {
        // Enumerator operations are skipped by prefix: rfind at position 0 matches only strings
        // that begin with "type.enumerators.".
        if (r.op == "putLabel" || r.op == "putHelp" || r.op == "putHandling" || r.op == "putAttributesAvailable" ||
            r.op.rfind("type.enumerators.", 0) == 0)
            continue;
        // A class.putClassInfo whose second argument is false resets a flag and is dropped. Only
        // flags set to true remain, in the form Classes() builds, e.g. "class.putClassInfo 9L
        // true".
        if (r.op == "class.putClassInfo" && !r.args.at(1).getBool()) continue;
        // Records are joined with "; " and nothing follows the last one. For that reason the
        // Numeric and Enumerated pieces end without a separator, and Range, Default and Initial
        // begin with one.
        if (!out.empty()) out += "; ";
        out += Show(r);
    }
    return out;
}

std::string LastLabel(const CDDObject& item) {
    const auto labels = OpsNamed(item, "putLabel");
    return labels.empty() ? "<none>" : labels.back();
}

std::string HandlingOf(const CDDVariable& v) {
    // Handling 0 is written as "w" and handling 1 as "r": "wr" means both, "r" means read-only and
    // "" means neither.
    return std::string(v.getHandling(0) ? "w" : "") + (v.getHandling(1) ? "r" : "");
}

// Pieces of the expected summaries.
std::string Unit(const std::string& text) { return "putConstantUnit \"\"; putConstantUnit \"" + text + "\"; "; }
// Each index becomes "class.putClassInfo <i>L true; ". The trailing separator is needed because
// every case follows its classes with a type piece.
std::string Classes(std::initializer_list<int> indices) {
    std::string out;
    for (int i : indices) out += "class.putClassInfo " + std::to_string(i) + "L true; ";
    return out;
}
std::string Numeric(int code, int size, const std::string& own, int ranges = 0) {
    // Type code 0 gets the generic format "%G" and every other code gets "%u".
    const std::string generic = code == 0 ? "%G" : "%u";
    std::string out = "setTypeInfo " + std::to_string(code) + "L; ";
    // A size of 0 leaves out putSize, which is how the floating items (code 0) are described.
    if (size) out += "type.putSize " + std::to_string(size) + "; ";
    out += "type.putScalingFactor 1.0; type.putDisplayFormat \"" + generic + "\"; type.putEditFormat \"" + generic +
           "\"; type.putMaxRangeNo " + std::to_string(ranges);
    // The item's own format is put after the generic one. For example, Numeric(3, 2, "5u") ends
    // "type.putMaxRangeNo 0; type.putDisplayFormat \"5u\"; type.putEditFormat \"5u\"". An empty
    // own format, as for 534 and 535, leaves this out.
    if (!own.empty()) out += "; type.putDisplayFormat \"" + own + "\"; type.putEditFormat \"" + own + "\"";
    return out;
}
// Enumerated items use type code 4 with their size and highest enum index. Size 2 is used for the
// distance and customer units, whose values such as 1010 and 1342 do not fit in one byte.
std::string Enumerated(int size, int maxIndex) {
    return "setTypeInfo 4L; type.putSize " + std::to_string(size) + "; type.putMaxEnumIndex " + std::to_string(maxIndex) +
           "L";
}
std::string Range(const std::string& min, const std::string& max) {
    // Min and max are put at range index 0, which matches putMaxRangeNo 0 in the Numeric piece
    // that comes before.
    return "; type.putMinValues 0 " + min + "; type.putMaxValues 0 " + max;
}
std::string Default(const std::string& value) { return "; type.putDefaultValue " + value; }
std::string Initial(const std::string& value) { return "; type.putInitialValue " + value; }


// Builders read current values from the host at build time, so each test calls Set before it
// builds the item whose attributes depend on that value.
class FirstTransducerItems : public DeviceMethodsFixture {
protected:
    void SetUp() override {
        DeviceMethodsFixture::SetUp();
        // With the service code, the service and customer items both get "wr" in the handling
        // test, and the unit maxima keep their unit value while ParMaxAbs is 0.
        Set(ID_parOperationCode, kAccessServiceCode);
        // 1010 is the first distance unit enumerator, the one shown as "m", so lengths stay metric
        // unless a test changes it.
        Set(ID_parDistanceUnit, 1010);
        Set(ID_parLevelUllageMode, 0);
        Set(ID_isOnline, 0);
        Set(ID_parMaxAbs, 0);
        // The previous distance unit equals the current one, so the distance unit's post-edit list
        // chooses no conversion, as in the case 1010 to 1010.
        Set(ID_preDistanceUnit, 1010);
        Set(ID_parFormatDisplay_ft, 0);
        // Two decimals give the measured value the display format "9.2f" that its summary expects.
        Set(ID_parNoOfDecimals, 2);
    }
};

Lines Enums(std::initializer_list<std::pair<int, const char*>> entries) {
    Lines out;
    // Each pair becomes one Add line with the value suffixed L, the quoted text and an empty help
    // string.
    for (const auto& [value, text] : entries)
        out.push_back("type.enumerators.Add " + std::to_string(value) + "L " + Quoted(text) + " \"\"");
    return out;
}

// Everything but the label and the enumerators, with the service code, the distance unit m,
// level in the customer unit, offline, and the measuring-distance flag 0.
TEST_F(FirstTransducerItems, ConstantAttributesOfEveryVariable) {
    // f0 is the floating type without size or range count. Only the measured value uses it,
    // because it puts its range count as -1 and its own display format but no edit format of its
    // own.
    const std::string f0 = "setTypeInfo 0L; type.putScalingFactor 1.0; type.putDisplayFormat \"%G\"; type.putEditFormat \"%G\"";
    struct Case {
        std::int32_t id;
        const char* label;
        std::string summary;
    };
    // The unlock parameter runs the same pair of actions after read, edit and write.
    const std::string showAccess = "; setPostReadActions \"updateParShowAccess\" \"updateParShowAccess_online\"";
    // The summary leaves out the label, so every case also carries the label. A label that already
    // begins with "putLabel" is a complete log line, used for the empty labels of 534 and 535.
    const Case cases[] = {
        {467, "min. low pass", Unit("s") + Classes({9, 14}) + Numeric(0, 0, "6.1f") + Range("0", "10000") + Default("1")},
        {470, "max. low pass", Unit("s") + Classes({9, 14}) + Numeric(0, 0, "6.1f") + Range("0", "10000") + Default("12")},
        {473, "delta at min.", Unit("mm") + Classes({14}) + Numeric(0, 0, "6.3f") + Range("0", "10000.0") + Default("5")},
        {476, "env. stat. up", Classes({9, 14}) + Numeric(3, 1, "3u") + Range("0", "255") + Default("2") + Initial("2")},
        {479, "env. stat. down", Classes({9, 14}) + Numeric(3, 1, "3u") + Range("0", "255") + Default("4") + Initial("4")},
        {482, "empty limiter", Classes({9, 14}) + Enumerated(1, 0) + Default("1")},
        {485, "delay timer", Unit("s") + Classes({9}) + Numeric(3, 2, "5u") + Range("0", "65535") + Default("0") + Initial("0")},
        {487, "echo found delay", Unit("s") + Classes({9, 14}) + Numeric(3, 2, "5u") + Range("0", "65535") + Default("10") + Initial("10")},
        {490, "echo lost delay", Unit("s") + Classes({9, 14}) + Numeric(3, 2, "5u") + Range("0", "65535") + Default("60") + Initial("60")},
        {493, "min. jump delay", Unit("s") + Classes({9, 14}) + Numeric(3, 2, "5u") + Range("0", "65535") + Default("600") + Initial("600")},
        {496, "jump delay", Unit("mm/s") + Classes({9, 14}) + Numeric(0, 0, "3.3f") + Range("0", "65.535") + Default("0")},
        {499, "echo window", Unit("mm") + Classes({9, 14}) + Numeric(0, 0, "6.3f") + Range("0", "10000.0") + Default("1000")},
        {502, "FAC Mode", Classes({14}) + Enumerated(1, 0) + Default("0")},
        {505, "merging window", Unit("mm") + Classes({9, 14}) + Numeric(0, 0, "6.3f") + Range("0", "20000.0") + Default("600")},
        {508, "merg. echo dist", Unit("mm") + Classes({9, 14}) + Numeric(0, 0, "6.3f") + Range("0", "10000.0") + Default("150")},
        {511, "merging ratio", Unit("%") + Classes({9, 14}) + Numeric(3, 1, "3u") + Range("0", "100") + Default("50") + Initial("50")},
        {514, "range TBD", Unit("mm") + Classes({14}) + Numeric(0, 0, "6.3f") + Range("0", "40000") + Default("3000")},
        {517, "merging echoes", Classes({9, 14}) + Enumerated(1, 0) + Default("0")},
        {520, TX("detection window|de|Fensterung|fr|Fenêtre détec.|es|ventana d detec.|it|finestra di ispz|nl|Detectie venster"),
         Classes({9, 14}) + Enumerated(1, 0) + Default("0")},
        {523, "unfilt. dist. raw", Unit("mm") + Classes({9}) + Numeric(0, 0, "5.3f", -1) + Default("0")},
        {525, "measured value|de|Messwert|fr|Valeur de mesure|es|Messwert|it|Valore di misura|nl|gemeten waarde",
         Classes({9}) + f0 + "; type.putMaxRangeNo -1; type.putDisplayFormat \"9.2f\""},
        {527, "no.of decimals|de|Nachkommast.|fr|decimales|es|Nachkommast.|it|decimali|nl|aantal decim.",
         Classes({14}) + Enumerated(1, 0) + Default("2")},
        {530, "tank shape|de|Tankgeometrie|fr|Forme reservoir|es|Tankgeometrie|it|Forma serbatoio|nl|Tankvorm",
         Classes({14}) + Enumerated(1, 20)},
        {533, "unlock parameter|de|Freigabecode|fr|code operation|es|Freigabecode|it|Modo operativo|nl|startcode",
         Classes({14}) + Numeric(3, 2, "5u") + Range("0", "52916") + Default("8461") + Initial("8461") + showAccess +
             "; setPostEditActions \"updateParShowAccess\" \"updateParShowAccess_online\"; setPostWriteActions "
             "\"updateParShowAccess\" \"updateParShowAccess_online\""},
        {534, "putLabel \"\"", Classes({12}) + Numeric(3, 2, "", -1)},
        {535, "putLabel \"\"", Classes({10}) + Numeric(3, 2, "", -1)},
        {539, "medium property|de|Medium Eigensch.|fr|charact.du prod|es|Medium Eigensch.|it|caratt.del prod.|nl|produktconstante",
         Classes({14}) + Enumerated(1, 0) + Default("0")},
        {542, "process cond.|de|Messbedingungen|fr|Cond. process|es|Messbedingungen|it|condiz. Processo|nl|proces conditier",
         Classes({14}) + Enumerated(1, 8) +
             "; setPostEditActions \"synchronizeParProcessConditionToParOutputDamping\" "
             "\"synchronizeParProcessConditionToParOutputDamping_online\""},
        {545, "empty calibr.|de|Abgleich leer|fr|Etalonnage vide|es|Abgleich leer|it|calibr.di vuoto|nl|leegafregeling",
         Classes({14}) + Numeric(0, 0, "9.3f") + Range("0.0", "19.0") + Default("5.0") +
             "; setPostReadActions \"setAbsMax\" \"setAbsMax_online\""},
        {548, TX("distance unit|de|Laengeneinheit|fr|unite longueur|es|Laengeneinheit|it|Unità distanza|nl|lengte-eenheid"),
         Classes({14}) + Enumerated(2, 0) + Default("1010") +
             "; setPostEditActions \"assignDistanceUnit\" \"assignDistanceUnit_online\" \"method_parDistanceUnit_offline\""
             "; setPostReadActions \"assignDistanceUnit\" \"assignDistanceUnit_online\""},
        {552, "full calibr.|de|Abgleich voll|fr|Etalonnage plein|es|Abgleich voll|it|calibr.di pieno|nl|volafregeling",
         Classes({14}) + Numeric(0, 0, "9.3f") + Range("0.0", "19.0") + Default("4.75") +
             "; setPostReadActions \"setAbsMax\" \"setAbsMax_online\""},
        {555, "format display|de|Anzeigeformat|fr|format affichage|es|Anzeigeformat|it|formato display|nl|aanwijsformaat",
         Classes({14}) + Enumerated(1, 0) + Default("0")},
        {558, "output on alarm|de|Ausg. b. Alarm|fr|Sortie si alarme|es|Ausg. b. Alarm|it|Comp. in allarme|nl|uitg. bij alarm",
         Classes({14}) + Enumerated(1, 0) + Default("1")},
        {561, "outp. echo loss|de|Ausg.Echoverlust|fr|Sort. perte echo|es|Ausg.Echoverlust|it|in caso manc.eco|nl|uitg.echoverlies",
         Classes({14}) + Enumerated(1, 0) + Default("1")},
        {564, "ramp %span/min|de|Rampe %MB/min|fr|Rampe %GM/min|es|Rampe %MB/min|it|rampa %campo/min|nl|steilh.span%/min",
         Unit("%/min") + Classes({14}) + Numeric(0, 0, "10.3f") + Range("-99999.0", "99999.0") + Default("0.0")},
        {567, "level/ullage|de|Fuellst./Restvol.|fr|Niv./Vol. resid.|es|Fuellst./Restvol.|it|livello/vol vuot|nl|niveau/restvol.",
         Classes({14}) + Enumerated(1, 0) + Default("0") + "; setPostEditActions \"method_edit_levelullagemode\""},
        {571, "linearisation|de|Linearisierung|fr|Linearisation|es|Linearisierung|it|Linearizzazione|nl|linearisatie",
         Classes({14}) + Enumerated(1, 0) + Default("0") + "; setPostEditActions \"method_table_modified_lin\""},
        {574, "delay time|de|Verzoegerung|fr|Temporisation|es|Verzoegerung|it|Tempo di ritardo|nl|vertragingstijd",
         Unit("s") + Classes({14}) + Numeric(3, 2, "4u") + Range("0", "65535") + Default("60")},
        {577, "safety distance|de|Sicherheitsabst.|fr|Dist. securite|es|Sicherheitsabst.|it|dist. di sicur.|nl|veiligheidsafst.",
         Classes({14}) + Numeric(0, 0, "9.3f") + Range("0.0", "19.0") + Default("0.1") +
             "; setPostReadActions \"setAbsMax\" \"setAbsMax_online\""},
        {580, "in safety dist.|de|im Sicherh.abst.|fr|dans dist.secur.|es|im Sicherh.abst.|it|in dist.di sicur|nl|op veiligh.afst.",
         Classes({14}) + Enumerated(1, 0) + Default("1")},
        {583, "ackn. alarm|de|Reset Selbsthalt|fr|Supp.auto maint.|es|Reset Selbsthalt|it|ripristina|nl|reset alarm",
         Classes({14}) + Enumerated(1, 0) + Default("0")},
        {586, TX("measured temp.|de|Ist - Temperatur|fr|Temp. mesurée|es|Ist - Temperatur|it|temp. Misurata|nl|gemeten. Temp."),
         Classes({9}) + Numeric(0, 0, "5.1f", -1)},
        {588, "max. temp. limit|de|Max. Temp. Limit|fr|Limite max Temp.|es|Max. Temp. Limit|it|limite max temp.|nl|max.temp.limiet",
         Classes({9}) + Numeric(0, 0, "5.1f", -1)},
        {590, "max. meas. temp|de|Max. Temperatur|fr|Temp. max mesur.|es|Max. Temperatur|it|max picco temp.|nl|max.gemet.temp.",
         Classes({9}) + Numeric(0, 0, "5.1f", -1)},
        {592, TX("react. high temp|de|Reakt. Übertemp.|fr|Si Temp.> limite|es|Reakt. Übertemp.|it|all. alta temp.|nl|hoog temp.react."),
         Classes({14}) + Enumerated(1, 0) + Default("1")},
        {595, TX("defect temp sens|de|Def. Temp. Sens.|fr|Défaut Temp.|es|Def. Temp. Sens.|it|sens.temp.guasto|nl|temp.sens.defect"),
         Classes({14}) + Enumerated(1, 0) + Default("0")},
        {598, TX("customer unit|de|Kundeneinheit|fr|Unite utilisat.|es|Kundeneinheit|it|Unità di misura|nl|klanteenheid"),
         Classes({14}) + Enumerated(2, 0) + Default("1342") +
             "; setPostEditActions \"m_CustomerUnit_CopyLocalToDevice\"; setPostReadActions \"m_CustomerUnit_CopyLocalToDevice\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Every case builds its item afresh under the values set in SetUp.
        auto v = BuiltAs<CDDVariable>(c.id);
        // Plain text is quoted and prefixed with "putLabel "; a string that already starts with
        // "putLabel" is compared as it stands.
        const std::string label = std::string(c.label).rfind("putLabel", 0) == 0 ? c.label : "putLabel " + Quoted(c.label);
        EXPECT_EQ(LastLabel(*v), label);
        EXPECT_EQ(Summary(*v), c.summary);
        // For every variable, putAttributesAvailable must be the final record.
        EXPECT_EQ(v->log().records().back().op, "putAttributesAvailable");
    }
}

TEST_F(FirstTransducerItems, EnumeratorsInTheItemsOrderWithEmptyHelp) {
    struct Case {
        std::int32_t id;
        Lines enumerators;
    };
    // Values keep the item's order and are not sorted. For example, 530 lists 20 second, between 0
    // and 2.
    const Case cases[] = {
        {482, Enums({{0, "OFF"}, {1, "ON"}})},
        {502, Enums({{0, "FMC"}, {1, "FMC rising"}, {2, "FAC"}, {3, "FAC rising"}})},
        {517, Enums({{0, "flank"}, {1, "merg. gravity"}, {2, "merging ratio"}, {3, "gravity center"}})},
        {520, Enums({{0, "|en|off|de|aus|fr|inactif|es|desconectado|it|disattivato|nl|uit"},
                     {1, "|en|on|de|an|fr|actif|es|conectado|it|attivato|nl|aan"},
                     {2, TX("|en|reset|de|rücksetzen|fr|reset|es|borrar|it|reset|nl|reset")}})},
        {527, Enums({{0, "x"}, {1, "x.x"}, {2, "x.xx"}, {3, "x.xxx"}})},
        {530, Enums({{0, TX("dome ceiling|de|Klöpperdeckel|fr|Toit bombé|es|techo bóveda|it|tetto bombato|nl|dome plafond")},
                     {20, "horizontal cyl|de|zyl.liegend|fr|Cyl. horizont.|es|cilind. horiz.|it|cilind. orizz.|nl|horizont. cyl."},
                     {2, "bypass|de|Bypass|fr|Bypass|es|bypass|it|bypass|nl|by-pass"},
                     {3, "stilling well|de|Schwallrohr|fr|Tube de mesure|es|tubo tranquil.|it|tubo di calma|nl|duikpyp"},
                     {4, "flat ceiling|de|Flachdeckel|fr|Toit plat|es|techo plano|it|tetto piatto|nl|vlak plafond"},
                     {5, TX("sphere|de|Kugeltank|fr|Sphérique|es|esfera|it|sfera|nl|sferisch")},
                     {6, TX("no ceiling|de|offene Behält.|fr|Ouvert|es|nivel abierto|it|livello aperto|nl|open niveau")}})},
        // The Spanish texts carry the single bytes 0xA1 and 0xA2.
        {539, Enums({{0, "unknown|de|unbekannt|fr|Inconnu|es|desconocido|it|sconosciuta|nl|onbekend"},
                     {1, "liquid|de|Fl\xFCssig|fr|Liquide|es|l\xA1quido|it|liquidi|nl|vloeistof"},
                     {2, "solid<4mm|de|Feststoff <4mm|fr|Solide < 4mm|es|s\xA2lido<4mm|it|solidi<4mm|nl|vaste stof<4mm"},
                     {3, "solid>4mm|de|Feststoff >4mm|fr|Solide > 4mm|es|s\xA2lido>4mm|it|solidi>4mm|nl|vaste stof>4mm"}})},
        {548, Enums({{1010, "m"}, {1018, "ft"}, {1013, "mm"}, {1019, "inch"}})},
        {555, Enums({{0, "decimal|de|dezimal|fr|decimal|es|decimal|it|decimale|nl|decimaal"}, {1, "1/16''"}})},
        {558, Enums({{0, "MIN"}, {1, "MAX"}, {2, "hold|de|Halten"}})},
        {583, Enums({{0, "no|de|nein|fr|non|es|no|it|no|nl|nee"}, {1, "yes|de|ja|fr|oui|es|si|it|si|nl|ja"}})},
        {595, Enums({{0, "alarm|de|Alarm|fr|Alarme|es|alarma|it|allarme|nl|Alarm"},
                     {1, "warning|de|Warnung|fr|Avertissement|es|aviso|it|avviso|nl|Waarschuwing"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Only the Add lines are compared here; the rest of each item is covered by the summary
        // test.
        EXPECT_EQ(OpsNamed(*Built(c.id), "type.enumerators.Add"), c.enumerators);
    }
    const auto process = OpsNamed(*Built(ID_parProcessCondition), "type.enumerators.Add");
    // Asserting the count first keeps process[4] within range.
    ASSERT_EQ(process.size(), 9u);
    EXPECT_EQ(process[4], "type.enumerators.Add 4L " +
                              Quoted(TX("fast change|de|schnelle Änder|fr|Variat. rapide|es|camb. rápidos|it|cambiam.veloci|nl|snelle variat.")) +
                              " \"\"");
    const auto units = OpsNamed(*Built(ID_parCustomerUnit), "type.enumerators.Add");
    // The customer unit has 32 entries. The first one, 1342, is the value the level/ullage method
    // writes in modes 0 and 2.
    ASSERT_EQ(units.size(), 32u);
    EXPECT_EQ(units.front(), "type.enumerators.Add 1342L \"%\" \"\"");
    EXPECT_EQ(units[8], "type.enumerators.Add 1049L \"i gal\" \"\"");
    EXPECT_EQ(units[23], "type.enumerators.Add 1356L \"Ft3/s\" \"\"");
    EXPECT_EQ(units.back(), "type.enumerators.Add 1997L \" \" \"\"");
}

TEST_F(FirstTransducerItems, ClearTableOnlyWhileOnline) {
    // Both online states run on one fixture, and Set comes before each Built so that the list
    // follows the current isOnline.
    for (int online : {0, 1}) {
        Set(ID_isOnline, online);
        const auto entries = OpsNamed(*Built(ID_parLinearisation), "type.enumerators.Add");
        // Offline gives five entries and online six. Entry 4 is the same in both, and only the
        // online list gets entry 5, with value 242.
        ASSERT_EQ(entries.size(), online ? 6u : 5u);
        EXPECT_EQ(entries[4], "type.enumerators.Add 1L \"table on|de|Tabelle ein|fr|tableau actif|es|tabla on|it|tab. attivata|nl|tabel aan\" \"\"");
        if (online) {
            EXPECT_EQ(entries[5], "type.enumerators.Add 242L \"clear table|de|Loesche Tabelle|fr|effac. tableau|es|borrar "
                                  "tabla|it|cancella tab.|nl|tabel wissen\" \"\"");
        }
    }
}

// ---- handling rules ----

TEST_F(FirstTransducerItems, HandlingFollowsTheUnlockCodeAndTheMode) {
    // These stay read-only under every code and every mode.
    const std::vector<std::int32_t> readOnly = {485, 523, 525, 586, 588, 590};
    // These stay writable under every code, 0 included. Among them is 533, the unlock parameter,
    // so its own handling never depends on the code.
    const std::vector<std::int32_t> readWrite = {533, 534, 535, 583};
    const std::vector<std::int32_t> service = {467, 470, 473, 476, 479, 482, 487, 490, 493, 496, 499, 502, 505, 508, 511, 514, 517};
    const std::vector<std::int32_t> customer = {520, 527, 530, 539, 542, 545, 548, 552, 555, 558, 561, 564, 567, 574, 577, 580, 592, 595};
    // 571 and 598 follow the customer rule and also need level/ullage mode 0 or 2.
    const std::vector<std::int32_t> customerUnitMode = {571, 598};
    struct Case {
        int code;
        bool serviceWrites;
        bool customerWrites;
    };
    // The customer code opens only customer items. Service and debug unlock open both groups.
    // View-only, WHG, hard lock and 0 open neither.
    const Case codes[] = {{kAccessCustomerCode, false, true},       {kAccessServiceCode, true, true},
                          {kAccessDebugUnlockCode, true, true},      {kAccessServiceViewOnlyCode, false, false},
                          {kAccessWhgCode, false, false},            {kAccessHardLockCode, false, false},
                          {0, false, false}};
    // Every call builds again, so the handling reflects the code and mode just set.
    auto handling = [&](std::int32_t id) { return HandlingOf(*BuiltAs<CDDVariable>(id)); };
    for (const auto& c : codes)
        for (int mode : {0, 1, 2, 3}) {
            SCOPED_TRACE(std::to_string(c.code) + " mode " + std::to_string(mode));
            Set(ID_parOperationCode, c.code);
            Set(ID_parLevelUllageMode, mode);
            for (auto id : readOnly) EXPECT_EQ(handling(id), "r") << id;
            for (auto id : readWrite) EXPECT_EQ(handling(id), "wr") << id;
            for (auto id : service) EXPECT_EQ(handling(id), c.serviceWrites ? "wr" : "r") << id;
            for (auto id : customer) EXPECT_EQ(handling(id), c.customerWrites ? "wr" : "r") << id;
            // Modes 0 and 2 allow the customer-unit items; modes 1 and 3 keep them read-only even
            // under an opening code.
            const bool customerUnit = mode == 0 || mode == 2;
            for (auto id : customerUnitMode) EXPECT_EQ(handling(id), c.customerWrites && customerUnit ? "wr" : "r") << id;
        }
}

TEST_F(FirstTransducerItems, HandlingAsksTheCodeInTheRulesOrderAndStopsAtTheFirstMatch) {
    auto reads = [&](std::int32_t id) {
        // Clears the log so that only the host calls of this one build are returned.
        host.resetCalls();
        Built(id);
        Lines out;
        for (const auto& t : host.callTexts())
            if (t != "GetRepository") out.push_back(t.substr(t.find(' ') + 1));
        return out;
    };
    const std::string code = "parOperationCode", mode = "parLevelUllageMode";
    Set(ID_parOperationCode, kAccessDebugUnlockCode);
    // Under debug unlock, the filter item asks twice: once for its first rule and once for the
    // rule that matches.
    EXPECT_EQ(reads(ID_parFilterConstMin), (Lines{code, code}));
    // The tank shape asks three times under the same code, so its rules take one more question
    // before a match.
    EXPECT_EQ(reads(ID_parTankShape), (Lines{code, code, code}));
    EXPECT_EQ(reads(ID_parDetectionWindow), (Lines{code, code}));  // service, debug unlock, customer
    Set(ID_parOperationCode, kAccessCustomerCode);
    // Under the customer code the detection window needs a third ask, because the customer rule is
    // checked after the other two.
    EXPECT_EQ(reads(ID_parDetectionWindow), (Lines{code, code, code}));
    // The output-on-alarm item matches on its first ask.
    EXPECT_EQ(reads(ID_parOutputOnAlarm), (Lines{code}));
    // The unlock parameter asks nothing, which fits its fixed "wr" handling.
    EXPECT_EQ(reads(ID_parOperationCode), Lines{});
    Set(ID_parLevelUllageMode, 0);
    // With the customer code and mode 0, the customer unit matches on the first code ask and the
    // first mode ask.
    EXPECT_EQ(reads(ID_parCustomerUnit), (Lines{code, mode}));
    Set(ID_parOperationCode, kAccessDebugUnlockCode);
    Set(ID_parLevelUllageMode, 2);
    // Debug unlock takes three code asks, and mode 2 is matched only on the second mode ask.
    EXPECT_EQ(reads(ID_parCustomerUnit), (Lines{code, code, code, mode, mode}));
    Set(ID_parOperationCode, kAccessHardLockCode);
    // Under hard lock, three code asks are followed by isOnline, the value the linearisation list
    // depends on.
    EXPECT_EQ(reads(ID_parLinearisation), (Lines{code, code, code, "isOnline"}));
}

// ---- distance unit ----

TEST_F(FirstTransducerItems, UnitsAndMaximaFollowTheDistanceUnit) {
    struct Case {
        std::int32_t id;
        const char* metricUnit;
        const char* imperialUnit;
        const char* metricMax;
        const char* imperialMax;
    };
    const Case cases[] = {
        {473, "mm", "inch", "10000.0", "393.701"},  {496, "mm/s", "in/s", "65.535", "2.58"},
        {499, "mm", "inch", "10000.0", "393.701"},  {505, "mm", "inch", "20000.0", "787.401"},
        {508, "mm", "inch", "10000.0", "393.701"},  {514, "mm", "inch", "40000", "1574.79"},
        {523, "mm", "inch", nullptr, nullptr},
    };
    // 1018 and 1019, the "ft" and "inch" entries, count as imperial. Every other code falls back
    // to the metric unit and maximum, including 0 and 1001, which are not in the enumerator list.
    for (int unit : {1010, 1018, 1019, 1013, 0, 1001}) {
        Set(ID_parDistanceUnit, unit);
        const bool imperial = unit == 1018 || unit == 1019;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.id) + " unit " + std::to_string(unit));
            auto v = Built(c.id);
            EXPECT_EQ(OpsNamed(*v, "putConstantUnit"),
                      (Lines{"putConstantUnit \"\"", "putConstantUnit " + Quoted(imperial ? c.imperialUnit : c.metricUnit)}));
            const Lines max = OpsNamed(*v, "type.putMaxValues");
            // 523 puts no maximum at all, which matches its summary having no Range piece.
            if (c.metricMax)
                EXPECT_EQ(max, Lines{"type.putMaxValues 0 " + std::string(imperial ? c.imperialMax : c.metricMax)});
            else
                EXPECT_TRUE(max.empty());
        }
    }
}

TEST_F(FirstTransducerItems, CalibrationAndSafetyLengthsByUnitAndMeasuringDistance) {
    struct Unit {
        int code;
        const char* max;
        const char* empty;
        const char* full;
        const char* safety;
    };
    // The values scale the metre values by a factor per unit. For example, 19.0 becomes 62.3352
    // with 3.2808 for 1018, 748.03 with 39.37 for 1019 and 19000.0 for 1013, while code 0 keeps
    // metres.
    const Unit units[] = {{1010, "19.0", "5.0", "4.75", "0.1"},
                          {1018, "62.3352", "16.404", "15.5838", "0.32808"},
                          {1019, "748.03", "196.85", "187.007", "3.937"},  // 187.0075 shown to six digits,
                          {1013, "19000.0", "5000.0", "4750.0", "100.0"},
                          {0, "19.0", "5.0", "4.75", "0.1"}};
    for (const auto& u : units) {
        Set(ID_parDistanceUnit, u.code);
        for (auto [id, def] : {std::pair{ID_parEmptyCalibration, u.empty}, std::pair{ID_parFullCalibration, u.full},
                               std::pair{ID_parLevelWithinSafetyDistance, u.safety}}) {
            SCOPED_TRACE(std::to_string(id) + " unit " + std::to_string(u.code));
            auto v = Built(id);
            // Every unit puts exactly one maximum, at range index 0.
            EXPECT_EQ(OpsNamed(*v, "type.putMaxValues"), Lines{"type.putMaxValues 0 " + std::string(u.max)});
            EXPECT_EQ(OpsNamed(*v, "type.putDefaultValue"), Lines{"type.putDefaultValue " + std::string(def)});
            // The minimum stays 0.0 whatever the unit.
            EXPECT_EQ(OpsNamed(*v, "type.putMinValues"), Lines{"type.putMinValues 0 0.0"});
        }
    }
    // The exact double of 0.1 times 3.2808.
    Set(ID_parDistanceUnit, 1018);
    auto safety = BuiltAs<CDDVariable>(ID_parLevelWithinSafetyDistance);
    // Only the default record is checked, and it is compared as a double rather than by its shown
    // text.
    for (const auto& r : safety->log().records())
        if (r.op == "type.putDefaultValue") {
            EXPECT_EQ(r.args.at(0).getDouble(), 0.32808000000000004);
        }

    // The device's maximum for the service-level codes once the flag is set; the flag alone
    // decides whether the code is asked at all.
    Set(ID_parDistanceUnit, 1018);
    // The device maximum is stored as a float, which the log shows as "12.5f".
    host.setValue(ID_parAbsMaxMessDist, CDDCommonVariant(12.5f));
    struct Code {
        int maxAbs;
        int code;
        const char* max;
        int codeReads;  // for the maximum, after the handling
    };
    // With the flag at 0 the unit maximum stays and the code is not asked. With the flag at 1, the
    // customer and WHG codes keep the unit maximum after four asks, while hard lock, view-only,
    // service and debug unlock take 12.5 after one, two, three and four asks.
    const Code codes[] = {{0, kAccessServiceCode, "62.3352", 0},     {1, kAccessCustomerCode, "62.3352", 4},
                          {1, kAccessWhgCode, "62.3352", 4},         {1, kAccessHardLockCode, "12.5f", 1},
                          {1, kAccessServiceViewOnlyCode, "12.5f", 2}, {1, kAccessServiceCode, "12.5f", 3},
                          {1, kAccessDebugUnlockCode, "12.5f", 4}};
    for (const auto& c : codes)
        for (std::int32_t id : {ID_parEmptyCalibration, ID_parFullCalibration, ID_parLevelWithinSafetyDistance}) {
            SCOPED_TRACE(std::to_string(id) + " code " + std::to_string(c.code) + " flag " + std::to_string(c.maxAbs));
            Set(ID_parMaxAbs, c.maxAbs);
            Set(ID_parOperationCode, c.code);
            host.resetCalls();
            auto v = Built(id);
            EXPECT_EQ(OpsNamed(*v, "type.putMaxValues"), Lines{"type.putMaxValues 0 " + std::string(c.max)});
            // These counts follow the handling rules' order: the customer code matches on the
            // first ask, the service code on the second, and the rest take three asks.
            const int handlingReads = c.code == kAccessCustomerCode ? 1 : c.code == kAccessServiceCode ? 2 : 3;
            // The total is the handling reads, one read, the code reads for the maximum and two
            // single reads. For example, the customer code with the flag at 1 gives 1+1+4+1+1 = 8.
            EXPECT_EQ(host.count("GetVariableValue"), handlingReads + 1 + c.codeReads + 1 + 1);
        }
}

TEST_F(FirstTransducerItems, DistanceUnitPostEditListChoosesTheConversion) {
    struct Case {
        int before;
        int after;
        const char* conversion;  // nullptr: none
        int reads;               // of the two units, for the list
    };
    // A pair whose unit before the edit matches costs two reads, any other pair one.
    const Case cases[] = {{1018, 1010, "nonMetricToMetricUnits", 2 + 4},
                          {1019, 1013, "nonMetricToMetricUnits", 6 + 4},
                          {1013, 1019, "metricToNonMetricUnits", 4 + 6},
                          {1010, 1018, "metricToNonMetricUnits", 4 + 2},
                          {1010, 1013, nullptr, 4 + 6},
                          {1019, 1018, nullptr, 6 + 4},
                          {1010, 1010, nullptr, 4 + 6},
                          {0, 1018, nullptr, 4 + 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " to " + std::to_string(c.after));
        Set(ID_preDistanceUnit, c.before);
        // The previous unit must be set before the current one is read, because the list is chosen
        // from both at build time.
        Set(ID_parDistanceUnit, c.after);
        host.resetCalls();
        auto v = Built(ID_parDistanceUnit);
        std::string list = "setPostEditActions";
        // A chosen conversion comes before the three fixed actions, which are always listed in
        // this order.
        if (c.conversion) list.append(" ").append(Quoted(c.conversion));
        list += " \"assignDistanceUnit\" \"assignDistanceUnit_online\" \"method_parDistanceUnit_offline\"";
        EXPECT_EQ(OpsNamed(*v, "setPostEditActions"), Lines{list});
        // For example, 1018 to 1010 costs 2 code reads, 2 for the previous unit and 4 for the new
        // one, giving 8.
        EXPECT_EQ(host.count("GetVariableValue"), 2 + c.reads);  // two code reads for the service code
    }
}

TEST_F(FirstTransducerItems, MeasuredValueFormatFollowsTheDisplaySettings) {
    struct Case {
        int format;
        int decimals;
        const char* display;
        int decimalReads;
    };
    // Format 1 gives "9.3f" without reading the decimals. Format 0 uses "9.<n>f" for decimals 0 to
    // 3, and any other count, such as 7, falls back to "9.3f" after four reads.
    const Case cases[] = {{1, 0, "9.3f", 0}, {0, 0, "9.0f", 1}, {0, 1, "9.1f", 2},
                          {0, 2, "9.2f", 3}, {0, 3, "9.3f", 4}, {0, 7, "9.3f", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.format) + " " + std::to_string(c.decimals));
        Set(ID_parFormatDisplay_ft, c.format);
        Set(ID_parNoOfDecimals, c.decimals);
        host.resetCalls();
        auto v = Built(ID_parMeasuredValue);
        EXPECT_EQ(OpsNamed(*v, "type.putDisplayFormat"),
                  (Lines{"type.putDisplayFormat \"%G\"", "type.putDisplayFormat " + Quoted(c.display)}));
        // The edit format stays generic, whatever the display settings.
        EXPECT_EQ(OpsNamed(*v, "type.putEditFormat"), Lines{"type.putEditFormat \"%G\""});
        // One read for the format, plus one more for each decimals value compared before a match.
        EXPECT_EQ(host.count("GetVariableValue"), 1 + c.decimalReads);
    }
}

// ---- methods ----

TEST_F(FirstTransducerItems, MethodAttributes) {
    // Each method's label is its own name.
    for (auto [id, label] : {std::pair{ID_method_parDistanceUnit_offline, "method_parDistanceUnit_offline"},
                             std::pair{ID_method_edit_levelullagemode, "method_edit_levelullagemode"}}) {
        auto m = BuiltAs<CDDMethod>(id);
        EXPECT_EQ(OpsNamed(*m, "putLabel"), Lines{"putLabel " + Quoted(label)});
        // Both methods put access 1, put no help and set class flag 14.
        EXPECT_EQ(OpsNamed(*m, "putAccess"), Lines{"putAccess 1L"});
        EXPECT_TRUE(OpsNamed(*m, "putHelp").empty());
        EXPECT_TRUE(m->getClass()->getClassInfo(14));
    }
}

TEST_F(FirstTransducerItems, DistanceUnitMethodCopiesTheUnitOfflineInDistanceUnitModes) {
    Set(ID_parDistanceUnit, 1019);
    Set(ID_isOnline, 1);
    // While online, the method reads isOnline and does nothing else.
    Execute(ID_method_parDistanceUnit_offline);
    EXPECT_EQ(Calls(), Lines{"GetIntValue \"isOnline\""});
    Set(ID_isOnline, 0);
    const std::string online = "GetIntValue \"isOnline\"", mode = "GetIntValue \"parLevelUllageMode\"";
    const std::string assign = "AssignVariable \"parCustomerUnit\" \"parDistanceUnit\"";
    // Modes 1 and 3 copy the distance unit into the customer unit and commit: mode 1 matches on
    // the first mode read and mode 3 on the second. Modes 0 and 2 read the mode twice and change
    // nothing.
    const std::pair<int, Lines> cases[] = {{0, {online, mode, mode}},
                                           {1, {online, mode, assign, "CommitValues"}},
                                           {2, {online, mode, mode}},
                                           {3, {online, mode, mode, assign, "CommitValues"}}};
    for (const auto& [m, calls] : cases) {
        Set(ID_parLevelUllageMode, m);
        Execute(ID_method_parDistanceUnit_offline);
        EXPECT_EQ(Calls(), calls) << m;
    }
    // After these runs the customer unit holds 1019, copied from the distance unit.
    EXPECT_EQ(host.value(ID_parCustomerUnit)->getLong(), 1019);
}

TEST_F(FirstTransducerItems, LevelUllageEditResetsLinearisationAndCustomerUnitOffline) {
    Set(ID_isOnline, 1);
    host.script().abortAlways = true;  // no check in this body
    // While online, this method also stops after reading isOnline.
    Execute(ID_method_edit_levelullagemode);
    EXPECT_EQ(Calls(), Lines{"GetIntValue \"isOnline\""});
    Set(ID_isOnline, 0);
    const std::string online = "GetIntValue \"isOnline\"", linear = "PutIntValue \"parLinearisation\" 0",
                      mode = "GetIntValue \"parLevelUllageMode\"", percent = "PutLongValue \"parCustomerUnit\" 1342L",
                      assign = "AssignVariable \"parCustomerUnit\" \"parDistanceUnit\"";
    // While offline, linearisation is always reset to 0 first. Modes 0 and 2 then write 1342 to
    // the customer unit. Every other mode, 9 included, copies the distance unit after a second
    // mode read. Each run ends with a commit.
    const std::pair<int, Lines> cases[] = {{0, {online, linear, mode, percent, "CommitValues"}},
                                           {2, {online, linear, mode, mode, percent, "CommitValues"}},
                                           {1, {online, linear, mode, mode, assign, "CommitValues"}},
                                           {3, {online, linear, mode, mode, assign, "CommitValues"}},
                                           {9, {online, linear, mode, mode, assign, "CommitValues"}}};
    for (const auto& [m, calls] : cases) {
        Set(ID_parLevelUllageMode, m);
        // The method returns 0 in each mode, and an unlisted mode such as 9 takes the copying
        // branch.
        EXPECT_EQ(Execute(ID_method_edit_levelullagemode), 0);
        EXPECT_EQ(Calls(), calls) << m;
    }
}

}  // namespace

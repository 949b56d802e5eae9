// The runs of the identification methods as the builtins object sees them: loading the
// revision counters, the four factory resets and the numeric software revision.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <random>

#include "items/kit/text.h"
#include "tests/items/items_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// This fixture runs the item methods through the builtins of the fixture's recording host and
// reads their recorded calls.
class IdentificationMethods : public ItemsFixture {
protected:
    // Runs the method with the given id and answers its result, which is -2 after a processed
    // abort. With ignoreAbort set, pending aborts are not acted on.
    int Execute(std::int32_t id, bool ignoreAbort = false) {
        return ExecuteItemMethod(id, ignoreAbort, 0);
    }
    const RecordedRun& LastRun() const { return host.runs().back(); }
    // The builtins calls of the last run with their arguments, BeginMethod left out.
    Lines Calls() const {
        return RunCalls();
    }
    // Only the calls whose operation is one of `ops`.
    Lines CallsOf(std::initializer_list<std::string> ops) const {
        Lines out;
        for (const auto& line : Calls())
            for (const auto& op : ops)
                if (line.compare(0, op.size() + 1, op + " ") == 0 || line == op) out.push_back(line);
        return out;
    }
    // Answers -1 when the store holds no value for the id, so a missing write is distinguishable
    // from a written 0.
    long Value(std::int32_t id) const { return host.value(id) ? host.value(id)->getLong() : -1; }
};

// ---- std_LoadRevisionCounters ----

class LoadRevisionCounters : public IdentificationMethods {
protected:
    // A device with the given block counts; the counter of block n of a kind is base + n.
    void Device(int transducers, int functions) {
        // Silent mode starts off. BlockLimits overrides it after calling Device.
        host.setValue(ID_id_Method_In_SilentMode, CDDCommonVariant(0));
        // Simulates the device. The directory read sets both block counts, and each revision read
        // answers according to the current id_block_num. For example, transducer block 2 reads 102
        // and function block 1 reads 201.
        host.script().onReadCommand = [this, transducers, functions](const CStrPP& command) {
            const std::string name(command.view());
            const int block = static_cast<int>(Value(ID_id_block_num));
            if (name == "read_id_directory") {
                host.setValue(ID_id_num_of_trans_blocks, CDDCommonVariant(transducers));
                host.setValue(ID_id_num_of_func_blocks, CDDCommonVariant(functions));
            } else if (name == "read_id_phys_st_rev") {
                host.setValue(ID_id_phys_st_rev_online, CDDCommonVariant(DDLong(77)));
            } else if (name == "read_id_trans_st_rev") {
                host.setValue(ID_id_trans_st_rev_online, CDDCommonVariant(DDLong(100 + block)));
            } else if (name == "read_id_func_st_rev") {
                host.setValue(ID_id_func_st_rev_online, CDDCommonVariant(DDLong(200 + block)));
            }
        };
        // Keeps the last value written to each index of each array. Indices never written read
        // back as 0 through map::operator[].
        host.script().onArrayElement = [this](const CStrPP& array, int index, const CDDCommonVariant& value) {
            elements[std::string(array.view())][index] = value.getLong();
        };
    }
    // Cleared by BlockLimits before each case so values do not carry over between devices.
    std::map<std::string, std::map<int, long>> elements;
};

TEST_F(LoadRevisionCounters, LoadsEveryBlockInOrder) {
    Device(3, 2);
    Execute(ID_std_LoadRevisionCounters);
    // id_block_num is set to 1 before the directory read, and again before the first block of each
    // kind. It counts up to 3 transducer blocks and then to 2 function blocks.
    EXPECT_EQ(CallsOf({"SendReadCommand", "PutIntValue \"id_block_num\""}),
              (Lines{"PutIntValue \"id_block_num\" 1", "SendReadCommand \"read_id_directory\"",
                     "SendReadCommand \"read_id_phys_st_rev\"",
                     "PutIntValue \"id_block_num\" 1", "SendReadCommand \"read_id_trans_st_rev\"",
                     "PutIntValue \"id_block_num\" 2", "SendReadCommand \"read_id_trans_st_rev\"",
                     "PutIntValue \"id_block_num\" 3", "SendReadCommand \"read_id_trans_st_rev\"",
                     "PutIntValue \"id_block_num\" 1", "SendReadCommand \"read_id_func_st_rev\"",
                     "PutIntValue \"id_block_num\" 2", "SendReadCommand \"read_id_func_st_rev\""}));
    // The counters of the existing blocks are stored (101 to 103, 201 and 202), and every later
    // index up to 20 reads 0.
    for (int n = 1; n <= 20; ++n) {
        EXPECT_EQ(elements["id_trans_st_rev"][n], n <= 3 ? 100 + n : 0) << n;
        EXPECT_EQ(elements["id_func_st_rev"][n], n <= 2 ? 200 + n : 0) << n;
    }
    // For this device the count is 20 + 3 + 20 + 2 = 45 array writes.
    EXPECT_EQ(LastRun().count("PutArrayElement"), 20 + 3 + 20 + 2);
    EXPECT_EQ(Value(ID_id_phys_st_rev), 77);
    EXPECT_EQ(Value(ID_ret_CheckDeviceIdentification), 1);
    EXPECT_EQ(LastRun().count("Acknowledge"), 0);
    EXPECT_EQ(LastRun().count("CommitValues"), 0);
    // The start and the end of the run, exactly.
    const Lines calls = Calls();
    // The run first clears the result and sets id_status to 1, then reads the directory and asks
    // its first abort question.
    EXPECT_EQ(Lines(calls.begin(), calls.begin() + 5),
              (Lines{"PutIntValue \"ret_CheckDeviceIdentification\" 0", "PutIntValue \"id_status\" 1",
                     "PutIntValue \"id_block_num\" 1", "SendReadCommand \"read_id_directory\"", "IsAbortPending"}));
    EXPECT_EQ(Lines(calls.end() - 3, calls.end()),
              (Lines{"GetIntValue \"id_status\"", "PutIntValue \"ret_CheckDeviceIdentification\" 1", "GetResult"}));
    EXPECT_NE(std::find(calls.begin(), calls.end(), "PutLongValue \"id_phys_st_rev\" 77L"), calls.end());
}

// blockReads counts the physical-block read plus one read per block. SendReadCommand also includes
// the directory, so 20/0 gives 22 reads. Any kind above 20 fails right after the directory, with
// one acknowledgement per kind that is over. Silent mode keeps the failure but shows no message.
TEST_F(LoadRevisionCounters, BlockLimits) {
    const struct {
        int transducers, functions, silent;
        Lines messages;  // the kind of blocks each message names, in order
        int blockReads;
        long result;
    } cases[] = {
        {20, 0, 0, {}, 1 + 20, 1},
        {0, 0, 0, {}, 1, 1},
        {21, 0, 0, {"TRANSDUCER"}, 0, 0},
        {5, 25, 0, {"FUNCTION"}, 0, 0},
        {30, 30, 0, {"TRANSDUCER", "FUNCTION"}, 0, 0},
        {30, 30, 1, {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.transducers) + "/" + std::to_string(c.functions));
        Device(c.transducers, c.functions);
        host.setValue(ID_id_Method_In_SilentMode, CDDCommonVariant(c.silent));
        elements.clear();
        Execute(ID_std_LoadRevisionCounters);
        Lines messages;  // the kind of blocks each acknowledged message names
        for (const auto& call : LastRun().calls) {
            if (call.op != "Acknowledge") continue;
            const std::string text(call.args.at(0).getString().view());
            // The first 28 characters are "The device has more than 20 ", so this cuts out the
            // block kind up to " BLOCKs", for example "TRANSDUCER".
            messages.push_back(text.substr(28, text.find(" BLOCKs") - 28));
        }
        EXPECT_EQ(messages, c.messages);
        // Each message is preceded by exactly one SetLocals, so their counts are equal.
        EXPECT_EQ(LastRun().count("SetLocals"), static_cast<int>(c.messages.size()));
        EXPECT_EQ(LastRun().count("SendReadCommand"), 1 + c.blockReads);
        EXPECT_EQ(Value(ID_ret_CheckDeviceIdentification), c.result);
        // A successful run writes 40 + t + f elements, for example 45 for a 3/2 device. A refused
        // one writes none.
        EXPECT_EQ(LastRun().count("PutArrayElement"), c.result ? 40 + c.transducers + c.functions : 0);
    }
    // The locals go with each message: n, nDefault, nStRevOnline.
    Device(21, 0);
    Execute(ID_std_LoadRevisionCounters);
    ASSERT_EQ(LastRun().locals.size(), 1u);
    const auto& locals = LastRun().locals[0].entries();
    ASSERT_EQ(locals.size(), 3u);
    EXPECT_EQ(std::string(locals[0].name.view()), "n");
    EXPECT_EQ(std::string(locals[1].name.view()), "nDefault");
    EXPECT_EQ(std::string(locals[2].name.view()), "nStRevOnline");
    EXPECT_EQ(Value(ID_id_status), 0);
    EXPECT_EQ(Calls().at(9),
              "Acknowledge " + Quoted(TX("The device has more than 20 TRANSDUCER BLOCKs  |de|Das Gerät hat mehr als "
                                         "20 TRANSDUCER-Blocks.  |fr|L'appareil comporte plus de 20 blocs "
                                         "TRANSDUCTEURS.  |it|Il dispositivo ha più di 20 blocchi TRANSDUCER.  "
                                         "|es|El aparato tiene más de 20 bloques TRANSDUCER.")) +
                  " 0");
}

TEST_F(LoadRevisionCounters, AbortAfterTheDirectoryEndsTheRun) {
    Device(3, 2);
    host.script().abortAtQuestion = 1;
    // The first abort question comes right after the directory read. The run then goes straight to
    // ProcessAbort and the result -2, without reading any block.
    const int result = Execute(ID_std_LoadRevisionCounters);
    EXPECT_EQ(Calls(), (Lines{"PutIntValue \"ret_CheckDeviceIdentification\" 0", "PutIntValue \"id_status\" 1",
                              "PutIntValue \"id_block_num\" 1", "SendReadCommand \"read_id_directory\"",
                              "IsAbortPending", "ProcessAbort 0", "SetResult -2", "GetResult"}));
    EXPECT_EQ(result, -2);
    // The builtins are deleted even when the run ends by abort.
    EXPECT_EQ(LastRun().destroyed, 1);

    // Ignored, the same abort lets the run load everything.
    Execute(ID_std_LoadRevisionCounters, true);
    EXPECT_EQ(LastRun().count("ProcessAbort"), 0);
    EXPECT_EQ(Value(ID_ret_CheckDeviceIdentification), 1);
}

TEST_F(LoadRevisionCounters, AbortAfterASecondBlockKeepsWhatWasWritten) {
    Device(3, 2);
    host.script().abortAtQuestion = 4;  // directory, physical block, transducer 1, transducer 2
    EXPECT_EQ(Execute(ID_std_LoadRevisionCounters), -2);
    EXPECT_EQ(elements["id_trans_st_rev"][1], 101);
    EXPECT_EQ(elements["id_trans_st_rev"][2], 0);  // read, but not stored
    // Only two counters were read back into array values before the abort. The result keeps the 0
    // written at the start of the run.
    EXPECT_EQ(LastRun().count("GetLongValue"), 2);  // physical block, transducer 1
    EXPECT_EQ(Value(ID_ret_CheckDeviceIdentification), 0);
}

// ---- factory resets ----

TEST_F(IdentificationMethods, FactoryResets) {
    // Every reset ends with the same tail: the write command, one abort question, and two commits.
    const Lines sendAndCommit = {"SendWriteCommand \"write_phys_factory_reset\"", "IsAbortPending", "CommitValues",
                                 "CommitValues", "GetResult"};
    auto with = [&](Lines head) {
        head.insert(head.end(), sendAndCommit.begin(), sendAndCommit.end());
        return head;
    };
    const std::string factory = Quoted(TX("Factory Reset  |de|Rücksetzen in Auslieferzustand  |fr|Remise à l'état "
                                          "de livraison  |it|Reset allo stato d fornitura  |es|Reposición al estado "
                                          "original de suministro"));
    const std::string warm = Quoted(TX("Warm start|de|Warmstart|fr|Démarrage à chaud|it|Avvio a caldo|sp|Arranque en "
                                       "caliente"));
    const std::string prompt = Quoted(TX("Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset"));
    // Worked cases: params writes 1 and warm writes 2506, each after an acknowledgement. The
    // address reset writes 2712 with no locals and no message. The device-specific reset prompts
    // for the value instead of writing it, so no PutIntValue appears.
    const struct { std::int32_t id; Lines calls; } cases[] = {
        {ID_method_phys_factory_reset_params,
         with({"SetLocals 0", "Acknowledge " + factory + " 0", "IsAbortPending",
               "PutIntValue \"phys_factory_reset\" 1"})},
        {ID_method_phys_factory_reset_warm,
         with({"SetLocals 2", "Acknowledge " + warm + " 0", "IsAbortPending",
               "PutIntValue \"phys_factory_reset\" 2506"})},
        {ID_method_phys_factory_reset_address, with({"PutIntValue \"phys_factory_reset\" 2712"})},
        {ID_method_phys_factory_reset_device_specific,
         with({"SetLocals 1", "PromptVariableValue " + prompt + " 0 \"phys_factory_reset\"", "IsAbortPending"})},
    };
    // Only the device-specific reset consumes the single scripted answer. It runs last, which
    // leaves 33 in the store.
    host.script().promptAnswers = {CDDCommonVariant(33)};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Execute(c.id);
        EXPECT_EQ(Calls(), c.calls);  // SetLocals shows the number of locals handed over
    }
    EXPECT_EQ(Value(ID_phys_factory_reset), 33);  // what the user entered

    // The warm reset hands over two locals: sz with its message text and iLen with 512.
    Execute(ID_method_phys_factory_reset_warm);
    const auto& locals = LastRun().locals.at(0).entries();
    ASSERT_EQ(locals.size(), 2u);
    EXPECT_EQ(std::string(locals[0].name.view()), "sz");
    EXPECT_EQ(Quoted(locals[0].value.getString().str().c_str()), warm);
    EXPECT_EQ(std::string(locals[1].name.view()), "iLen");
    EXPECT_EQ(Show(locals[1].value), "512");
}

TEST_F(IdentificationMethods, FactoryResetAborts) {
    // abortAtQuestion stays 1 for every case, so each run stops at its first question. The address
    // reset asks that question only after its write command, so only that case shows a
    // SendWriteCommand.
    const struct { std::int32_t id; int question; Lines tail; } cases[] = {
        // After the acknowledgement: nothing written, nothing sent.
        {ID_method_phys_factory_reset_params, 1, {"IsAbortPending", "ProcessAbort 0", "SetResult -2", "GetResult"}},
        // After the write command: it has gone out, nothing committed.
        {ID_method_phys_factory_reset_address, 1,
         {"SendWriteCommand \"write_phys_factory_reset\"", "IsAbortPending", "ProcessAbort 0", "SetResult -2",
          "GetResult"}},
        {ID_method_phys_factory_reset_device_specific, 1,
         {"IsAbortPending", "ProcessAbort 0", "SetResult -2", "GetResult"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        host.script().abortAtQuestion = c.question;
        EXPECT_EQ(Execute(c.id), -2);
        const Lines calls = Calls();
        ASSERT_GE(calls.size(), c.tail.size());
        EXPECT_EQ(Lines(calls.end() - c.tail.size(), calls.end()), c.tail);
        EXPECT_EQ(LastRun().count("CommitValues"), 0);
        if (c.id != ID_method_phys_factory_reset_address) {
            EXPECT_EQ(LastRun().count("SendWriteCommand"), 0);
        }
    }
    // Every question now answers true, but ignoreAbort lets the run reach both commits without
    // ProcessAbort.
    host.script().abortAlways = true;
    Execute(ID_method_phys_factory_reset_params, true);
    EXPECT_EQ(LastRun().count("CommitValues"), 2);
    EXPECT_EQ(LastRun().count("ProcessAbort"), 0);
}

// ---- GetNumericSoftwareRevision ----

TEST_F(IdentificationMethods, NumericSoftwareRevision) {
    // The expected numbers agree with reading only characters 1 to 5. For example, "12.34.56"
    // gives "2.34." and 234, and "0:/9@" gives ":/9@ " and 9 alone, because ':' and '/' lie just
    // outside '0' to '9'.
    const struct { const char* revision; long number; } cases[] = {
        {"01.04.00", 104}, {"12.34.56", 234}, {"V1.2.3", 123}, {"V.A.B.C", 0}, {"x98765", 98765}, {"0:/9@", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.revision);
        // The padding guarantees six characters for every case, even the shorter revisions.
        const std::string text = std::string(c.revision) + std::string(16, ' ');
        // Stores the six characters as unsigned byte values in consecutive ids starting at
        // rev_000. An ASSERT failure inside the lambda returns only from the lambda.
        host.script().onReadCommand = [&](const CStrPP& command) {
            ASSERT_EQ(std::string(command.view()), "read_phys_software_rev_numeric");
            for (int k = 0; k < 6; ++k)
                host.setValue(ID_phys_software_rev_000 + k,
                              CDDCommonVariant(static_cast<int>(static_cast<unsigned char>(text[k]))));
        };
        // The -1 preset makes a run that never writes the number visible.
        host.setValue(ID_phys_software_rev_numeric, CDDCommonVariant(-1));
        Execute(ID_GetNumericSoftwareRevision);
        EXPECT_EQ(Value(ID_phys_software_rev_numeric), c.number);
        const Lines calls = Calls();
        EXPECT_EQ(calls.front(), "SendReadCommand \"read_phys_software_rev_numeric\"");
        EXPECT_EQ(Lines(calls.end() - 3, calls.end()),
                  (Lines{"PutIntValue \"phys_software_rev_numeric\" " + std::to_string(c.number), "CommitValues",
                         "GetResult"}));
        EXPECT_EQ(LastRun().count("SetLocals"), 0);
    }
}

TEST_F(IdentificationMethods, NumericSoftwareRevisionAskedAnewAtEveryTest) {
    const std::string text = "01.04.";
    host.script().onReadCommand = [&](const CStrPP&) {
        for (int k = 0; k < 6; ++k) host.setValue(ID_phys_software_rev_000 + k, CDDCommonVariant(int(text[k])));
    };
    Execute(ID_GetNumericSoftwareRevision);
    Lines reads;
    for (const auto& line : Calls())
        if (line.rfind("GetIntValue", 0) == 0) reads.push_back(line.substr(12));
    // For "01.04.", the digits at 1, 3 and 4 are read three times each, and the dots at 2 and 5
    // only once. Every test asks the host again instead of reusing an earlier answer.
    EXPECT_EQ(reads, (Lines{"\"phys_software_rev_001\"", "\"phys_software_rev_001\"", "\"phys_software_rev_001\"",
                            "\"phys_software_rev_002\"", "\"phys_software_rev_003\"", "\"phys_software_rev_003\"",
                            "\"phys_software_rev_003\"", "\"phys_software_rev_004\"", "\"phys_software_rev_004\"",
                            "\"phys_software_rev_004\"", "\"phys_software_rev_005\""}));
    EXPECT_EQ(Value(ID_phys_software_rev_numeric), 104);

    // The first question follows the read command, so the abort leaves the preset -1 and nothing
    // is committed.
    host.script().abortAtQuestion = 1;
    host.setValue(ID_phys_software_rev_numeric, CDDCommonVariant(-1));
    EXPECT_EQ(Execute(ID_GetNumericSoftwareRevision), -2);
    EXPECT_EQ(Calls(), (Lines{"SendReadCommand \"read_phys_software_rev_numeric\"", "IsAbortPending", "ProcessAbort 0",
                              "SetResult -2", "GetResult"}));
    EXPECT_EQ(Value(ID_phys_software_rev_numeric), -1);
}

// A host whose answers to GetIntValue come from a script rather than from a stable value:
// each answer is stored into the variable just before it is read, so the record shows it.
// Such a host may call a character a digit at both tests and then answer anything.
class FickleHost : public RecordingHost {
public:
    IMethodBuiltins* CreateMethodBuiltins(CalculationContext) override {
        // A deque keeps references to earlier runs valid as new ones are added, because each
        // builtins object holds a reference to its run. The context argument is ignored.
        return new FickleBuiltins(*this, fickleRuns.emplace_back());
    }
    // Called once per GetIntValue, in call order.
    std::function<std::int32_t()> answer;
    std::deque<RecordedRun> fickleRuns;

private:
    class FickleBuiltins : public RecordingBuiltins {
    public:
        FickleBuiltins(FickleHost& host, RecordedRun& run) : RecordingBuiltins(host, run), host_(host) {}
        std::int32_t GetIntValue(const CStrPP& variable) override {
            // The answer is stored as a Long before the base call, so the base returns it and
            // records it like any other stored value.
            host_.setValue(variable.view(), CDDCommonVariant(DDLong(host_.answer())));
            return RecordingBuiltins::GetIntValue(variable);
        }

    private:
        FickleHost& host_;
    };
};

TEST(NumericSoftwareRevisionOnAFickleHost, StaysAFiveDigitNumberWhateverTheAnswers) {
    FickleHost host;
    CAttributeCalculation calc;
    calc.Initialize(&host);
    calc.CreateDefinitions();
    // The method object is built from the calculation's own definition entry. It is run directly,
    // without the items fixture.
    std::unique_ptr<CDDObject> method(NewBareItemObject(*calc.DefinitionEntry(ID_GetNumericSoftwareRevision)));
    // Runs the method with the answers given in turn, and answers the number it wrote.
    const auto run = [&](const std::function<std::int32_t()>& answer) {
        host.answer = answer;
        calc.ExecuteMethod(ItemContext(), static_cast<CDDMethod*>(method.get()), 0, false);
        const RecordedRun& r = host.fickleRuns.back();
        EXPECT_EQ(r.calls.front().op, "BeginMethod");
        EXPECT_EQ(r.calls[1].op, "SendReadCommand");
        EXPECT_EQ(r.calls[r.calls.size() - 3].op, "PutIntValue");
        EXPECT_EQ(r.calls[r.calls.size() - 2].op, "CommitValues");
        // args[1] of the PutIntValue third from the end is the number the method wrote.
        return r.calls[r.calls.size() - 3].args[1].getLong();
    };
    // Every character a digit at both tests, then the third answer far outside.
    const struct {
        std::int32_t third;
        long number;
    } cases[] = {{std::numeric_limits<std::int32_t>::max(), 99999}, {std::numeric_limits<std::int32_t>::min(), 0},
                 {'0' - 1, 0}, {'9' + 1000, 99999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.third);
        int k = 0;
        EXPECT_EQ(run([&] { return ++k % 3 == 0 ? c.third : std::int32_t{'5'}; }), c.number);
        // Fifteen reads means all five characters passed both tests every time.
        EXPECT_EQ(k, 15);  // three reads of each of the five characters
    }
    // Answers drawn from the edges of the digits and of the value range: the number stays
    // within five digits, and the arithmetic stays defined (the sanitizer build checks that).
    const std::int32_t edges[] = {'0', '9', '0' - 1, '9' + 1, 0, -1, 255, std::numeric_limits<std::int32_t>::max(),
                                  std::numeric_limits<std::int32_t>::min()};
    // The fixed seed makes the 500 runs repeat the same answers on every build.
    std::mt19937 random(11);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(edges) - 1);
    for (int n = 0; n < 500; ++n) {
        const long number = run([&] { return edges[pick(random)]; });
        EXPECT_GE(number, 0);
        EXPECT_LE(number, 99999);
    }
}

}  // namespace

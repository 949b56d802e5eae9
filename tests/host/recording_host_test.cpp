// The recording host as the module sees it: copies of what it is handed, new objects for
// every answer, the call log, and the builtins with their scripted answers and run records.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/recording_host.h"

namespace {

using Strings = std::vector<std::string>;

// Turns a small number into an opaque context so each logged call can be matched to the call that
// carried it. The tests only compare these values; they never use them as addresses.
CalculationContext Context(std::uintptr_t n) { return reinterpret_cast<CalculationContext>(n); }

// These seven definitions are registered in SetUp, so every test starts with seven repository
// items in this order. The later tests rely on the ids (20, 21, 30, 50) and the names.
const CDDDefinition kBlock(12, "physical_block", DD_KIND_BLOCK);
const CDDDefinition kLevel(20, "level", DD_KIND_VARIABLE);
const CDDDefinition kUnit(21, "level_unit", DD_KIND_VARIABLE);
const CDDDefinition kMenu(30, "main_menu", DD_KIND_MENU);
const CDDDefinition kCollection(40, "level_group", DD_KIND_COLLECTION);
const CDDDefinition kMethod(50, "reset_device", DD_KIND_METHOD);
const CDDDefinition kRead(60, "read_level", DD_KIND_COMMAND);

// A host whose repository knows a few items, registered the way the module does it: a new
// object handed over and deleted right after the call.
class HostTest : public ::testing::Test {
protected:
    // Each prototype is owned by a unique_ptr and deleted as soon as AddItem returns, so the
    // repository must keep its own copy. Resetting the log afterwards keeps these seven AddItem
    // calls out of every test's call record.
    void SetUp() override {
        for (const CDDDefinition* d : {&kBlock, &kLevel, &kUnit, &kMenu, &kCollection, &kMethod, &kRead}) {
            std::unique_ptr<CDDObject> prototype(NewBareItemObject(*d));
            host.GetRepository()->AddItem(prototype.get());
        }
        host.resetCalls();
    }

    // The unique_ptr deletes the builtins at the end of its scope. Deleting a builtins object is
    // what marks its run as destroyed and logs DestroyBuiltins.
    std::unique_ptr<IMethodBuiltins> Builtins(CalculationContext context = nullptr) {
        return std::unique_ptr<IMethodBuiltins>(host.CreateMethodBuiltins(context));
    }

    // gtest builds a new fixture for each test, so every test gets its own host, value store and
    // log.
    RecordingHost host;
};

TEST_F(HostTest, RepositoryKeepsCopiesOfWhatTheCallerDeletes) {
    IHostRepository* repository = host.GetRepository();
    // The variable carries type code 4 and class index 14 and is deleted right after AddItem. The
    // copy checked later must therefore still hold both.
    auto* variable = new CDDVariable(CDDDefinition(70, "echo_quality", DD_KIND_VARIABLE));
    variable->setTypeInfo(new CDDType(4));
    variable->getClass()->putClassInfo(14, true);
    EXPECT_TRUE(repository->AddItem(variable));
    delete variable;

    // The reference and both sets are deleted right after the calls. The reply holds kLevel twice,
    // and the record below keeps both entries rather than merging them.
    auto* reference = new CDDTransactionRef(0, kRead);
    auto* request = new CDDDefinitionSet;
    request->Insert(kUnit);
    auto* reply = new CDDVariableDefinitionSet;
    reply->Insert(kLevel);
    reply->Insert(kLevel);
    repository->SetRequestItems(reference, request);
    repository->SetReplyItems(reference, reply);
    delete reference;
    delete request;
    delete reply;
    auto* dependencies = new CDDDefinitionSet;
    auto* definition = new CDDDefinition(kLevel);
    repository->SetVariableDependencies(definition, dependencies);
    delete dependencies;
    delete definition;

    const RecordingRepository& kept = host.repository();
    // The seven items from SetUp plus echo_quality make eight. front() still being the block shows
    // that insertion order is kept.
    ASSERT_EQ(kept.items().size(), 8u);
    EXPECT_EQ(kept.items().front()->definition(), kBlock);
    // A lookup by name and a lookup by id (70) must reach the same kept object.
    const auto* copy = dynamic_cast<const CDDVariable*>(kept.item("echo_quality"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy, kept.item(70));
    ASSERT_NE(copy->type(), nullptr);
    EXPECT_EQ(copy->type()->getTypeCode(), 4);
    // The index passed to putClassInfo(14, true) is the one reported back.
    EXPECT_EQ(copy->variableClass().setIndices(), std::vector<int>{14});
    EXPECT_EQ(*kept.definition("level"), kLevel);
    EXPECT_EQ(kept.definition("no_such_item"), nullptr);

    ASSERT_EQ(kept.requestItems().size(), 1u);
    ASSERT_EQ(kept.replyItems().size(), 1u);
    EXPECT_EQ(kept.requestItems()[0].reference.getCommand(), kRead);
    EXPECT_EQ(kept.requestItems()[0].set.items(), std::vector<CDDDefinition>{kUnit});
    EXPECT_EQ(kept.replyItems()[0].set.items(), (std::vector<CDDDefinition>{kLevel, kLevel}));
    ASSERT_EQ(kept.dependencies().size(), 1u);
    EXPECT_EQ(kept.dependencies()[0].variable, kLevel);
    EXPECT_EQ(kept.dependencies()[0].set.GetCount(), 0);

    // The log opens with the GetRepository call from this test, because SetUp cleared everything
    // before it. AddItem shows the id and the name. The transaction calls show the command name
    // and then the 0 given to CDDTransactionRef.
    EXPECT_EQ(host.callTexts(), (Strings{"GetRepository", "AddItem 70 echo_quality", "SetRequestItems read_level 0",
                                         "SetReplyItems read_level 0", "SetVariableDependencies level"}));

    // Null arguments are refused, not dereferenced.
    CDDDefinitionSet set;
    // All three calls get null as the object to store or key on. The counts below show that
    // nothing was added.
    EXPECT_FALSE(repository->AddItem(nullptr));
    EXPECT_FALSE(repository->SetRequestItems(nullptr, &set));
    EXPECT_FALSE(repository->SetVariableDependencies(nullptr, &set));
    EXPECT_EQ(kept.items().size(), 8u);
    EXPECT_EQ(kept.requestItems().size(), 1u);
}

// setValue takes a name or an id. An unknown name throws out_of_range instead of creating an
// entry.
TEST_F(HostTest, CurrentValuesAreNewTypedCopiesEveryCall) {
    host.setValue("level", CDDCommonVariant(DDLong(7)));
    host.setValue(kUnit.getID(), CDDCommonVariant(2.5));
    EXPECT_THROW(host.setValue("no_such_item", CDDCommonVariant(1)), std::out_of_range);

    IHostRepository* repository = host.GetRepository();
    // Each call passes a different context (1 to 4) so the log entries can be told apart below.
    std::unique_ptr<CDDCommonVariant> first(repository->GetVariableValue(Context(1), &kLevel));
    std::unique_ptr<CDDCommonVariant> second(repository->GetVariableValue(Context(2), &kLevel));
    std::unique_ptr<CDDCommonVariant> unit(repository->GetVariableValue(Context(3), &kUnit));
    // The menu has no stored value. The answer is still an object, only an empty one.
    std::unique_ptr<CDDCommonVariant> none(repository->GetVariableValue(Context(4), &kMenu));
    ASSERT_TRUE(first && second && unit && none);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->getType(), CDDCommonVariant::Type::Long);
    EXPECT_EQ(first->getLong(), 7);
    EXPECT_EQ(unit->getType(), CDDCommonVariant::Type::Double);
    EXPECT_TRUE(none->isEmpty());

    // The caller's object is its own: changing it leaves the store alone.
    *first = CDDCommonVariant(99);
    EXPECT_EQ(host.value("level")->getLong(), 7);

    // setValue is not logged. The five calls are therefore GetRepository at index 0, which carries
    // no context, and the four value reads with contexts 1 to 4.
    EXPECT_EQ(host.count("GetVariableValue"), 4);
    ASSERT_EQ(host.calls().size(), 5u);
    for (std::uintptr_t i = 1; i <= 4; ++i) EXPECT_EQ(host.calls()[i].context, Context(i));
    EXPECT_FALSE(host.calls()[0].context.has_value());
    EXPECT_EQ(host.calls()[1].text, "GetVariableValue level");
}

// A quiet host answers as before (new objects, the stored values) and records nothing; the
// record kept so far stays, and recording resumes when the host is loud again.
TEST_F(HostTest, AQuietHostAnswersAlikeAndRecordsNothing) {
    host.setValue("level", CDDCommonVariant(DDLong(7)));
    // This GetRepository is logged before the host goes quiet. It is the only entry the check
    // below expects.
    host.GetRepository();
    host.callLog().setQuiet(true);
    IHostRepository* repository = host.GetRepository();
    std::unique_ptr<CDDCommonVariant> value(repository->GetVariableValue(Context(1), &kLevel));
    std::unique_ptr<CDDBlock> block(repository->GetBlock(Context(1), &kBlock));
    ASSERT_TRUE(value && block);
    EXPECT_EQ(value->getType(), CDDCommonVariant::Type::Long);
    EXPECT_EQ(value->getLong(), 7);
    EXPECT_EQ(block->definition(), kBlock);
    EXPECT_EQ(host.callTexts(), std::vector<std::string>{"GetRepository"});
    EXPECT_EQ(host.count("GetVariableValue"), 0);

    // The repository pointer taken while quiet keeps working, and its calls are logged again.
    host.callLog().setQuiet(false);
    std::unique_ptr<CDDCommonVariant> again(repository->GetVariableValue(Context(2), &kLevel));
    EXPECT_EQ(host.callTexts(), (std::vector<std::string>{"GetRepository", "GetVariableValue level"}));
}

TEST_F(HostTest, BlocksCollectionsAndMembersAreNewObjectsOfTheRightClass) {
    IHostRepository* repository = host.GetRepository();
    // Two requests for the same block with the same context still give two distinct objects.
    std::unique_ptr<CDDBlock> block(repository->GetBlock(Context(5), &kBlock));
    std::unique_ptr<CDDBlock> again(repository->GetBlock(Context(5), &kBlock));
    ASSERT_TRUE(block && again);
    EXPECT_NE(block.get(), again.get());
    EXPECT_EQ(block->definition(), kBlock);
    EXPECT_EQ(block->getBlockKind(), 0);

    // Without an installed collection: a bare one of the definition, with no members.
    std::unique_ptr<CDDCollection> bare(repository->GetCollection(Context(5), &kCollection));
    // A bare collection has a null member set, and asking it for a member answers an object with
    // an empty definition rather than null.
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->definition(), kCollection);
    EXPECT_EQ(bare->getMemberSet(), nullptr);
    std::unique_ptr<CDDObject> fromBare(repository->GetCollectionMember(Context(5), bare.get(), "value"));
    ASSERT_TRUE(fromBare);
    EXPECT_TRUE(fromBare->definition().isEmpty());

    // The installed collection holds four members, one each of a variable, a second variable, a
    // menu and a method. The unit variable also gets an installed item object with a label, so the
    // member lookup below can show where labels come from.
    CDDCollection installed(kCollection);
    installed.putLabel("Level");
    auto* members = new CDDMemberSet;
    for (auto [name, definition] : {std::pair{"value", kLevel}, {"unit", kUnit}, {"menu", kMenu}, {"start", kMethod}}) {
        CDDMember member(name);
        member.putDefinition(definition);
        members->Add(member);
    }
    installed.setMemberSet(members);
    host.repository().setCollection(kCollection.getID(), installed);
    CDDVariable unitObject(kUnit);
    unitObject.putLabel("Unit");
    host.repository().setItemObject(kUnit.getID(), unitObject);

    // The answered collection carries the installed label but its own member set, as the pointer
    // comparison shows.
    std::unique_ptr<CDDCollection> collection(repository->GetCollection(Context(6), &kCollection));
    ASSERT_TRUE(collection);
    EXPECT_EQ(collection->getLabel(), CStrPP("Level"));
    ASSERT_NE(collection->getMemberSet(), nullptr);
    EXPECT_NE(collection->getMemberSet(), installed.getMemberSet());

    struct Case {
        const char* member;
        std::int32_t classKind;
        std::int32_t id;
        const char* label;  // null: no label
    };
    // Worked cases: "value" maps to level (20) and has no label, because no item object was
    // installed for it. "unit" maps to id 21 and takes "Unit" from setItemObject. "menu" and
    // "start" keep their classes. "missing" gives a variable with an empty definition and id 0.
    for (const Case& c : {Case{"value", DD_KIND_VARIABLE, 20, nullptr}, Case{"unit", DD_KIND_VARIABLE, 21, "Unit"},
                          Case{"menu", DD_KIND_MENU, 30, nullptr}, Case{"start", DD_KIND_METHOD, 50, nullptr},
                          Case{"missing", DD_KIND_VARIABLE, 0, nullptr}}) {
        SCOPED_TRACE(c.member);
        std::unique_ptr<CDDObject> member(repository->GetCollectionMember(Context(7), collection.get(), c.member));
        ASSERT_TRUE(member);
        EXPECT_EQ(member->classKind(), c.classKind);
        EXPECT_EQ(member->definition().getID(), c.id);
        if (c.id == 0) {
            EXPECT_TRUE(member->definition().isEmpty());
        }
        if (auto* variable = dynamic_cast<CDDVariable*>(member.get())) {
            EXPECT_EQ(variable->getLabel().has_value(), c.label != nullptr);
        }
    }
    // Even a null collection gives a non-null answer.
    std::unique_ptr<CDDObject> fromNull(repository->GetCollectionMember(Context(7), nullptr, "value"));
    ASSERT_TRUE(fromNull);

    // Seven lookups are counted: one on the bare collection, five cases, and one with a null
    // collection, which is logged as "(null)".
    EXPECT_EQ(host.count("GetCollectionMember"), 7);
    EXPECT_EQ(host.calls().back().text, "GetCollectionMember (null) value");
    EXPECT_EQ(host.calls()[host.calls().size() - 2].text, "GetCollectionMember level_group missing");
}

TEST_F(HostTest, ErrorReportsStayTheHostsAndCountShow) {
    // ReportError hands back objects that the host keeps in errorReports(). Each Show counts on
    // its own report and is also logged.
    IErrorReport* first = host.ReportError("first text");
    first->Show();
    IErrorReport* second = host.ReportError("second");
    second->Show();
    second->Show();
    ASSERT_NE(first, second);

    ASSERT_EQ(host.errorReports().size(), 2u);
    EXPECT_EQ(host.errorReports()[0]->shown(), 1);
    EXPECT_EQ(host.errorReports()[1]->shown(), 2);
    EXPECT_EQ(host.errorTexts(), (Strings{"first text", "second"}));
    EXPECT_EQ(host.callTexts(), (Strings{"ReportError first text", "Show", "ReportError second", "Show", "Show"}));
    EXPECT_EQ(host.count("Show"), 3);

    // resetCalls clears the log and the counts but leaves the error reports in place.
    host.resetCalls();
    EXPECT_TRUE(host.calls().empty());
    EXPECT_EQ(host.count("Show"), 0);
    EXPECT_EQ(host.errorReports().size(), 2u);
}

TEST_F(HostTest, AbortIsPendingAtTheScriptedQuestion) {
    struct Case {
        int at;
        bool always;
        std::vector<bool> answers;
    };
    // abortAtQuestion picks the 1-based question that answers true; 0 with abortAlways off never
    // aborts. For example, at 3 the third of four questions is the only true one. abortAlways
    // answers true every time.
    for (const Case& c : {Case{0, false, {false, false, false, false}}, Case{1, false, {true, false, false, false}},
                          Case{3, false, {false, false, true, false}}, Case{0, true, {true, true, true, true}}}) {
        SCOPED_TRACE(c.at);
        host.script().abortAtQuestion = c.at;
        host.script().abortAlways = c.always;
        // Each run counts its own questions.
        for (int run = 0; run < 2; ++run) {
            // A new builtins object starts counting questions from one, so both runs give the same
            // answers.
            auto builtins = Builtins();
            std::vector<bool> answers;
            for (int i = 0; i < 4; ++i) answers.push_back(builtins->IsAbortPending());
            EXPECT_EQ(answers, c.answers);
        }
    }
}

TEST_F(HostTest, BuiltinsWorkOnTheValueStoreByIdentifier) {
    host.setValue("level_unit", CDDCommonVariant(DDLong(1001)));
    host.script().promptAnswers = {CDDCommonVariant(3.5f)};
    auto builtins = Builtins();

    // Each Put stores the variant type of its setter (Int, Long, Float). The Gets convert from
    // whatever type is stored, so GetLongValue reads the Int 5 and GetIntValue reads the Long
    // -70000.
    EXPECT_TRUE(builtins->PutIntValue("level", 5));
    EXPECT_EQ(host.value("level")->getType(), CDDCommonVariant::Type::Int);
    EXPECT_EQ(builtins->GetLongValue("level"), 5);
    EXPECT_TRUE(builtins->PutLongValue("level", -70000));
    EXPECT_EQ(host.value("level")->getType(), CDDCommonVariant::Type::Long);
    EXPECT_EQ(builtins->GetIntValue("level"), -70000);
    EXPECT_TRUE(builtins->PutFloatValue("level", 1.25f));
    EXPECT_EQ(host.value("level")->getType(), CDDCommonVariant::Type::Float);
    EXPECT_FLOAT_EQ(builtins->GetFloatValue("level"), 1.25f);

    // AssignVariable copies both the value and its type from level_unit, so level becomes Long
    // 1001.
    EXPECT_TRUE(builtins->AssignVariable("level", "level_unit"));
    EXPECT_EQ(host.value("level")->getType(), CDDCommonVariant::Type::Long);
    EXPECT_EQ(host.value("level")->getLong(), 1001);

    // The first prompt uses the single scripted answer, stores it as Float and returns 1. The
    // second finds no answers left, returns 0 and leaves the value as it was.
    EXPECT_EQ(builtins->PromptVariableValue("Enter the unit", 0, "level_unit"), 1);
    EXPECT_EQ(host.value("level_unit")->getType(), CDDCommonVariant::Type::Float);
    EXPECT_FLOAT_EQ(host.value("level_unit")->getFloat(), 3.5f);
    EXPECT_EQ(builtins->PromptVariableValue("Enter the unit", 0, "level_unit"), 0);
    EXPECT_FLOAT_EQ(host.value("level_unit")->getFloat(), 3.5f);

    // Unknown identifiers change nothing and answer failure or 0.
    EXPECT_FALSE(builtins->PutIntValue("no_such_item", 1));
    EXPECT_EQ(builtins->GetLongValue("no_such_item"), 0);
    EXPECT_FALSE(builtins->AssignVariable("level", "no_such_item"));
    EXPECT_EQ(host.value("level")->getLong(), 1001);

    // The builtins are still alive here, so the run record is readable before destruction. It
    // lists all twelve operations in call order, the failed ones included.
    const RecordedRun& run = host.runs().back();
    EXPECT_EQ(run.ops(), (Strings{"PutIntValue", "GetLongValue", "PutLongValue", "GetIntValue", "PutFloatValue",
                                  "GetFloatValue", "AssignVariable", "PromptVariableValue", "PromptVariableValue",
                                  "PutIntValue", "GetLongValue", "AssignVariable"}));
    // Arguments and answers keep their types.
    EXPECT_EQ(run.calls[2].args[1].getType(), CDDCommonVariant::Type::Long);
    // Index 3 is GetIntValue. Its recorded answer is a Long, the type that was stored, even though
    // the call returns an int.
    EXPECT_EQ(run.calls[3].answer.getType(), CDDCommonVariant::Type::Long);
    EXPECT_EQ(run.calls[4].args[1].getType(), CDDCommonVariant::Type::Float);
    EXPECT_EQ(run.calls[7].args[0].getString(), CStrPP("Enter the unit"));
    // Index 0 of the host log is CreateMethodBuiltins, so the first builtins call sits at index 1.
    EXPECT_EQ(host.callTexts()[1], "PutIntValue level 5");
}

TEST_F(HostTest, ScriptedAnswers) {
    host.script().stringValue = "abcdef";
    host.script().variableIds["level_unit"] = 0x1234;
    host.script().initialResult = 7;
    auto builtins = Builtins();

    struct Case {
        int length;
        const char* text;
    };
    // The buffer is prefilled with '#' to detect writes past the terminator. Worked cases: length
    // 0 gives "", 3 gives "abc", and 6 or 10 give the whole "abcdef" with the return value 6. The
    // check below expects the terminator and nothing beyond it.
    for (const Case& c : {Case{0, ""}, Case{3, "abc"}, Case{6, "abcdef"}, Case{10, "abcdef"}}) {
        char buffer[16];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(builtins->GetStringValue(buffer, c.length), static_cast<int>(std::strlen(c.text)));
        EXPECT_STREQ(buffer, c.text);
        EXPECT_EQ(buffer[std::strlen(c.text) + 1], '#') << "written beyond the terminator";
    }

    // With no valueToText script the answer is the decimal text. Once the script is installed it
    // decides the text.
    EXPECT_EQ(builtins->ValueToText(-42), CStrPP("-42"));
    host.script().valueToText = [](int v) { return v == 1 ? CStrPP("one") : CStrPP("other"); };
    EXPECT_EQ(builtins->ValueToText(1), CStrPP("one"));

    // Ids come from the definitions (level is 20) unless variableIds scripts one. level_unit
    // answers 0x1234 instead of its 21, and an unknown name answers 0.
    EXPECT_EQ(builtins->GetVariableId("level"), 20);
    EXPECT_EQ(builtins->GetVariableId("level_unit"), 0x1234);
    EXPECT_EQ(builtins->GetVariableId("no_such_item"), 0);

    // SetResult changes the result of this run only.
    EXPECT_EQ(builtins->GetResult(), 7);
    builtins->SetResult(-2);
    EXPECT_EQ(builtins->GetResult(), -2);
    // A new run starts again from the scripted result.
    EXPECT_EQ(Builtins()->GetResult(), 7);
}

TEST_F(HostTest, CommandsAndArrayElementsAreRecordedAndReachTheHooks) {
    Strings seen;
    // The hooks receive the command names and the array element as the builtins are called, in the
    // order of those calls.
    host.script().onReadCommand = [&](const CStrPP& c) { seen.push_back("read " + c.str()); };
    host.script().onWriteCommand = [&](const CStrPP& c) { seen.push_back("write " + c.str()); };
    host.script().onArrayElement = [&](const CStrPP& a, int index, const CDDCommonVariant& v) {
        seen.push_back(a.str() + "[" + std::to_string(index) + "]=" + std::to_string(v.getInt()));
    };
    auto builtins = Builtins();
    builtins->SendReadCommand("read_level");
    builtins->SendWriteCommand("write_level");
    {
        // The value lives only inside this block. The checks after it show that the run record
        // kept its own copy, with type Int and value 17.
        CDDCommonVariant value(17);
        EXPECT_TRUE(builtins->PutArrayElement("table", 3, &value));
    }
    EXPECT_EQ(seen, (Strings{"read read_level", "write write_level", "table[3]=17"}));

    const RecordedRun& run = host.runs().back();
    ASSERT_EQ(run.calls.size(), 3u);
    EXPECT_EQ(run.calls[2].args[1].getInt(), 3);
    EXPECT_EQ(run.calls[2].args[2].getType(), CDDCommonVariant::Type::Int);
    EXPECT_EQ(run.calls[2].args[2].getInt(), 17);
    // PutArrayElement reaches only the hook and the run record; no "table" entry appears in the
    // value store.
    EXPECT_EQ(host.value("table"), nullptr);
}

TEST_F(HostTest, RunRecordOutlivesTheBuiltinsAndOwnsTheLocals) {
    std::int32_t varId[2] = {0, 0};
    // Here the builtins are taken raw and deleted by hand, so the checks after the delete read a
    // record that outlives the object.
    IMethodBuiltins* builtins = host.CreateMethodBuiltins(Context(9));
    builtins->BeginMethod(Context(9), &host, &kMethod, 4);
    // The first SetLocals gets an empty collection, and the record keeps it as a separate entry
    // with count 0.
    builtins->SetLocals(new CVBCollection);
    auto* locals = new CVBCollection;
    locals->Add("text", CDDCommonVariant("hello"));
    locals->Add("count", CDDCommonVariant(512));
    // A pointer to an int32 array is recorded as a LongArray value.
    locals->Add("var_id", CDDCommonVariant(static_cast<const std::int32_t*>(varId)));
    builtins->SetLocals(locals);
    // The "later" entry is added after SetLocals returned. The record holds three entries, so it
    // reflects the collection as it was at the call.
    locals->Add("later", CDDCommonVariant(1));  // after the call: not in the record
    builtins->Acknowledge("Done", 0);
    builtins->IsAbortPending();
    builtins->GetResult();
    delete builtins;  // the collections are freed with it (a leak fails the sanitizer build)

    ASSERT_EQ(host.runs().size(), 1u);
    const RecordedRun& run = host.runs()[0];
    // destroyed counts deletions of the builtins, and here there was exactly one.
    EXPECT_EQ(run.destroyed, 1);
    EXPECT_EQ(run.context, Context(9));
    EXPECT_EQ(run.beginContext, Context(9));
    EXPECT_EQ(run.beginHost, &host);
    EXPECT_EQ(run.method, kMethod);
    EXPECT_EQ(run.ops(), (Strings{"BeginMethod", "SetLocals", "SetLocals", "Acknowledge", "IsAbortPending",
                                  "GetResult"}));
    EXPECT_EQ(run.calls[0].args[2].getInt(), 4);

    ASSERT_EQ(run.locals.size(), 2u);
    EXPECT_EQ(run.locals[0].GetCount(), 0);
    const auto& entries = run.locals[1].entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, CStrPP("text"));
    EXPECT_STREQ(entries[0].value.getCharString(), "hello");
    EXPECT_EQ(entries[1].value.getType(), CDDCommonVariant::Type::Int);
    EXPECT_EQ(entries[1].value.getInt(), 512);
    EXPECT_EQ(entries[2].name, CStrPP("var_id"));
    EXPECT_EQ(entries[2].value.getType(), CDDCommonVariant::Type::LongArray);

    // SetLocals is logged with the number of entries handed over, 0 and then 3. DestroyBuiltins
    // comes last, from the delete.
    EXPECT_EQ(host.callTexts(), (Strings{"CreateMethodBuiltins", "BeginMethod reset_device 4", "SetLocals 0",
                                         "SetLocals 3", "Acknowledge Done", "IsAbortPending", "GetResult",
                                         "DestroyBuiltins"}));
    EXPECT_EQ(host.calls()[0].context, Context(9));
    EXPECT_EQ(host.calls()[1].context, Context(9));
}

}  // namespace

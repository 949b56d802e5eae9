// The three methods of items 601 to 869: their builders and, as the host's builtins object
// sees them, their runs.
#include "tests/transducer/transducer_fixture.h"

namespace {

class Methods : public TransducerFixture {
protected:
    // Runs method `id` through the core's dispatch; the builtins calls of the run with their
    // typed arguments and answers, BeginMethod left out.
    int Execute(std::int32_t id, bool ignoreAbort = false) {
        return ExecuteItemMethod(id, ignoreAbort, 5);
    }
    // Each check below reads this right after its own Execute, so it sees the calls of that run
    // alone.
    Lines Calls() const {
        return RunCalls();
    }
    std::string Value(std::int32_t id) const {
        // An id the host holds no value for shows as "none", apart from any shown value.
        const CDDCommonVariant* v = host.values().find(id);
        return v ? Show(*v) : "none";
    }
};

TEST_F(Methods, Builders) {
    struct Case {
        std::int32_t id;
        const char* label;
        long access;
    } cases[] = {
        {ID_setOnline, "set online state", 0},
        {ID_method_sync_tag1, "sync tag", 1},
        {ID_method_sync_tag2, "sync tag", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        host.resetCalls();
        auto m = BuiltAs<CDDMethod>(c.id);
        // A method puts its label once, with no empty put first as the variable builders make.
        EXPECT_EQ(OpsNamed(*m, "putLabel"), Lines{std::string("putLabel ") + Quoted(c.label)});
        EXPECT_EQ(*m->getAccess(), c.access);
        EXPECT_EQ(m->methodClass().setIndices(), std::vector<int>{14});
        EXPECT_FALSE(m->getHelp().has_value());
        EXPECT_EQ(m->getValidity(), true);
        EXPECT_EQ(m->log().records().back().op, "putAttributesAvailable");
    }
}

TEST_F(Methods, SetOnlineWritesOneAndCommits) {
    // GetResult answers the scripted 3 and Execute passes it back, so the run's result comes from
    // the host.
    host.script().initialResult = 3;
    for (int before : {0, 1}) {
        // Starting both offline and online: the body writes 1 without reading isOnline first, and
        // the value ends at 1 either way.
        Set(ID_isOnline, before);
        EXPECT_EQ(Execute(ID_setOnline), 3);
        EXPECT_EQ(Calls(), (Lines{"PutIntValue \"isOnline\" 1", "CommitValues", "GetResult"}));
        // Calls() leaves out the bracketing calls; the full host log shows the builtins created
        // first and destroyed last.
        EXPECT_EQ(host.callTexts().front(), "CreateMethodBuiltins");
        EXPECT_EQ(host.callTexts().back(), "DestroyBuiltins");
        EXPECT_EQ(Value(ID_isOnline), "1");
    }
}

TEST_F(Methods, TagSynchronisationOnlyWhileOffline) {
    host.setValue(ID_parTagNumber, CDDCommonVariant("TANK 7"));
    host.setValue(ID_phys_tag_desc, CDDCommonVariant("OLD"));
    Set(ID_isOnline, 1);
    // While online the body reads isOnline and stops before assigning or committing, so
    // phys_tag_desc keeps "OLD".
    Execute(ID_method_sync_tag1);
    EXPECT_EQ(Calls(), (Lines{"GetIntValue \"isOnline\"", "GetResult"}));
    EXPECT_EQ(Value(ID_phys_tag_desc), "\"OLD\"");

    Set(ID_isOnline, 0);
    Execute(ID_method_sync_tag1);
    EXPECT_EQ(Calls(), (Lines{"GetIntValue \"isOnline\"", "AssignVariable \"phys_tag_desc\" \"parTagNumber\"",
                              "CommitValues", "GetResult"}));
    EXPECT_EQ(Value(ID_phys_tag_desc), "\"TANK 7\"");

    // isOnline is still 0 from above; sync_tag2 copies the other way, from phys_tag_desc into
    // parTagNumber.
    host.setValue(ID_phys_tag_desc, CDDCommonVariant("SILO 2"));
    Execute(ID_method_sync_tag2);
    EXPECT_EQ(Calls(), (Lines{"GetIntValue \"isOnline\"", "AssignVariable \"parTagNumber\" \"phys_tag_desc\"",
                              "CommitValues", "GetResult"}));
    EXPECT_EQ(Value(ID_parTagNumber), "\"SILO 2\"");
}

// The bodies send no command and show nothing: a pending abort is never asked about and
// the run ends normally.
TEST_F(Methods, NoAbortCheck) {
    host.script().abortAlways = true;
    for (std::int32_t id : {ID_setOnline, ID_method_sync_tag1, ID_method_sync_tag2}) {
        SCOPED_TRACE(id);
        // Offline, so the sync bodies pass their online check and reach the single commit counted
        // below.
        Set(ID_isOnline, 0);
        Execute(id);
        EXPECT_EQ(host.runs().back().count("IsAbortPending"), 0);
        EXPECT_EQ(host.runs().back().count("SetResult"), 0);
        EXPECT_EQ(host.runs().back().count("CommitValues"), 1);
        EXPECT_EQ(host.runs().back().destroyed, 1);
    }
}

}  // namespace

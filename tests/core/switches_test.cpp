/*
 * Checks how the validity and execute entry points treat ids they do not serve. Such a call
 * returns false or -1 and reports to the host a ReportError line, built from kPrefix, the
 * operation's text and, for validity, the object's name, followed by Show. Negative ids are
 * refused with no host call at all. It also checks that each method row is valid with no report
 * and no value read, that parDisplayHidden is invalid with no call, and that a method with no
 * statements runs only BeginMethod and GetResult.
 */
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "tests/core/core_fixture.h"

namespace {
// Text every expected report line carries between "ReportError " and the message.
const std::string kPrefix = ":   0,  0 : ";
}

TEST_F(CoreFixture, UnservedIdsAreReportedWithTheOperationsText) {
    struct Case {
        const char* what;
        std::int32_t id;
        // Builds an object of the operation's class from the definition and returns that
        // operation's answer.
        bool (*ask)(CAttributeCalculation&, const CDDDefinition&);
        std::string description;
    };
    // Each operation gets an object of its own class carrying another kind's definition.
    auto variable = [](CAttributeCalculation& c, const CDDDefinition& d) {
        // The object's class comes from the lambda, the id from the definition, so the id decides
        // the answer.
        CDDVariable object(d);
        return c.CalculateVariableValidity(TestContext(), &object);
    };
    auto menu = [](CAttributeCalculation& c, const CDDDefinition& d) {
        CDDMenu object(d);
        return c.CalculateMenuValidity(TestContext(), &object);
    };
    auto method = [](CAttributeCalculation& c, const CDDDefinition& d) {
        CDDMethod object(d);
        return c.CalculateMethodValidity(TestContext(), &object);
    };
    const std::string var = "illegal object ID (calculate Variable validity) for object ";
    const std::string men = "illegal object ID (calculate Menu validity) for object ";
    const std::string met = "illegal object ID (calculate Method validity) for object ";
    const Case cases[] = {
        {"command as variable", ID_read__VNX__phys_device_man_id, variable, var},
        {"variable as menu", ID_parDistanceUnit, menu, men},
        {"menu as variable", ID__VNXGSD_channel_module_setup, variable, var},
        {"variable as method", ID_parDistanceUnit, method, met},
        {"block as menu", ID_physical_block, menu, men},
    };
    for (const auto& c : cases) {
        // Clears the log so it holds only this case's calls.
        host.resetCalls();
        EXPECT_FALSE(c.ask(*calc, calc->Definition(c.id))) << c.what;
        const std::string name = calc->Definition(c.id).getName().str();
        // Exactly two calls: the report with the object's name appended, then Show.
        EXPECT_EQ(host.callTexts(), (std::vector<std::string>{"ReportError " + kPrefix + c.description + name, "Show"}))
            << c.what;
    }
}

TEST_F(CoreFixture, IdsZeroAndAboveTheCatalogueAreReported) {
    // 0 and 1342 lie just outside the catalogue's ids 1 to 1341.
    for (std::int32_t id : {0, 1342}) {
        host.resetCalls();
        CDDVariable variable(CDDDefinition(id, CStrPP("ghost"), DD_KIND_VARIABLE));
        EXPECT_FALSE(calc->CalculateVariableValidity(TestContext(), &variable));
        CDDMethod method(CDDDefinition(id, CStrPP("ghost"), DD_KIND_METHOD));
        // The execute report carries no object name, unlike the validity report.
        EXPECT_EQ(calc->ExecuteMethod(TestContext(), &method, 7, false), -1);
        EXPECT_EQ(host.callTexts(),
                  (std::vector<std::string>{
                      "ReportError " + kPrefix + "illegal object ID (calculate Variable validity) for object ghost", "Show",
                      "ReportError " + kPrefix + "illegal method ID (execute)", "Show"}));
    }
}

TEST_F(CoreFixture, NegativeIdsAnswerAtOnceWithoutAnyHostCall) {
    CDDVariable variable(CDDDefinition(-1, CStrPP("x"), DD_KIND_VARIABLE));
    CDDMenu menu(CDDDefinition(-5, CStrPP("x"), DD_KIND_MENU));
    // INT32_MIN written as -2147483647 - 1, since 2147483648 does not fit in int.
    CDDMethod method(CDDDefinition(-2147483647 - 1, CStrPP("x"), DD_KIND_METHOD));
    EXPECT_FALSE(calc->CalculateVariableValidity(TestContext(), &variable));
    EXPECT_FALSE(calc->CalculateMenuValidity(TestContext(), &menu));
    EXPECT_FALSE(calc->CalculateMethodValidity(TestContext(), &method));
    EXPECT_EQ(calc->ExecuteMethod(TestContext(), &method, 0, true), -1);
    // Negative ids are refused before any host call, report included.
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(CoreFixture, EveryMethodIsValidWithoutAReport) {
    int methods = 0;
    for (const auto& row : kCatalogue) {
        if (row.kind != DD_KIND_METHOD) continue;
        ++methods;
        auto object = Object(row.id);
        EXPECT_TRUE(calc->CalculateMethodValidity(TestContext(), static_cast<CDDMethod*>(object.get()))) << row.identifier;
    }
    // The same 54 as the kind-4 count of the catalogue test.
    EXPECT_EQ(methods, 54);
    EXPECT_EQ(host.count("ReportError"), 0);
    // Method validity is answered without reading any value.
    EXPECT_EQ(host.count("GetVariableValue"), 0);
}

TEST_F(CoreFixture, DisplayHiddenIsServedAndInvalid) {
    auto object = Object(ID_parDisplayHidden);
    // Served yet invalid, and answered without a report.
    EXPECT_FALSE(calc->CalculateVariableValidity(TestContext(), static_cast<CDDVariable*>(object.get())));
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(CoreFixture, ExecuteMethodRejectsTheVariableBetweenTwoMethods) {
    auto object = Object(ID_parCustomerUnit_BUFFER);  // 1309, between the methods 1308 and 1310
    // A method object carrying the variable's definition, so only the id can cause the rejection.
    CDDMethod method(object->definition());
    EXPECT_EQ(calc->ExecuteMethod(TestContext(), &method, 0, false), -1);
    EXPECT_EQ(host.callTexts(), (std::vector<std::string>{"ReportError " + kPrefix + "illegal method ID (execute)", "Show"}));
}

// method_set has no statements: a run is the frame alone, and its answer is GetResult's.
TEST_F(CoreFixture, AnEmptyMethodRunsTheFrameAlone) {
    // GetResult answers 17, which ExecuteMethod returns.
    host.script().initialResult = 17;
    auto object = Object(ID_method_set);
    EXPECT_EQ(calc->ExecuteMethod(TestContext(), static_cast<CDDMethod*>(object.get()), 42, true), 17);
    ASSERT_EQ(host.runs().size(), 1u);
    const auto& run = host.runs().front();
    EXPECT_EQ(run.ops(), (std::vector<std::string>{"BeginMethod", "GetResult"}));
    // The third argument of BeginMethod carries the methodArgument 42.
    EXPECT_EQ(run.calls.front().args.at(2).getInt(), 42);  // methodArgument reaches BeginMethod
    EXPECT_EQ(run.destroyed, 1);
    EXPECT_EQ(run.context, TestContext());
    EXPECT_EQ(run.method->getID(), ID_method_set);
}

/*
 * Builds method objects and carries out the statements of a method run. BuildMethodInOrder runs
 * the given steps in sequence, and BuildMethod uses the order access, class, label, validity.
 * MethodRun statements forward to the host's builtins object and name items by the identifier in
 * their definition. Most of them store the builtin's result in the working value shared with
 * RunMethod, and some then call AbortCheck. An abort surfaces as a thrown int that OnAbort or
 * RunMethod catches.
 */
#include "items/kit/method.h"

CDDObject* BuildMethod(CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                       const MethodAttributes& a) {
    return BuildMethodInOrder(calc, context, item, a,
                              {MethodStep::Access, MethodStep::Class, MethodStep::Label, MethodStep::Validity});
}

CDDObject* BuildMethodInOrder(CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                              const MethodAttributes& a, std::initializer_list<MethodStep> order) {
    auto* method = static_cast<CDDMethod*>(item);
    CDDCommonVariant working;
    CTempObjectList list;
    for (MethodStep step : order) {
        switch (step) {
            case MethodStep::Access:
                method->putAccess(a.access);
                break;
            case MethodStep::Class:
                ResetMethodClass(method->getClass());
                method->getClass()->putClassInfo(a.classIndex, true);
                break;
            case MethodStep::Label:
                method->putLabel(CStrPP(a.label));
                // Help is put only when it is non-null, and always right after the label within
                // the same step.
                if (a.help) method->putHelp(CStrPP(a.help));
                break;
            case MethodStep::Validity:
                // Validity is computed through the IAttributeCalculation interface for this method
                // object, after whatever steps come before it in the order.
                method->putValidity(static_cast<IAttributeCalculation&>(calc).CalculateMethodValidity(context, method));
                break;
        }
    }
    method->putAttributesAvailable(true);
    return method;
}

// Asked after SendReadCommand, SendWriteCommand, Acknowledge, PromptVariableValue and
// GetVariableId, and after nothing else.
void MethodRun::AbortCheck() {
    // With ignoreAbort_ set, a pending abort is not processed and the statement returns normally.
    // Otherwise the host processes the abort, and the thrown int unwinds to OnAbort or RunMethod.
    if (builtins_->IsAbortPending() && !ignoreAbort_) {
        builtins_->ProcessAbort(0);
        throw 0;
    }
}

// MethodLocals: a new collection of the locals' current values, handed to the host, which
// keeps it; the values themselves stay in the run's list.
void MethodRun::SetLocals(std::initializer_list<MethodLocal> locals) {
    // An empty locals list still hands the host a new, empty collection.
    auto* collection = new CVBCollection();
    for (const auto& local : locals) {
        CDDCommonVariant* value = list_.Add(new CDDCommonVariant(local.value));
        collection->Add(CStrPP(local.name), *value);
    }
    builtins_->SetLocals(collection);
}

void MethodRun::SendReadCommand(std::int32_t command) {
    builtins_->SendReadCommand(Name(command));
    AbortCheck();
}

void MethodRun::SendWriteCommand(std::int32_t command) {
    builtins_->SendWriteCommand(Name(command));
    AbortCheck();
}

// Skips AbortCheck, so a pending abort cannot throw again from inside an OnAbort cleanup.
void MethodRun::SendWriteCommandUnchecked(std::int32_t command) { builtins_->SendWriteCommand(Name(command)); }

void MethodRun::Acknowledge(const CStrPP& text, std::initializer_list<MethodLocal> locals) {
    SetLocals(locals);
    // The host's answer is kept in working_, and the abort check comes only after the answer is
    // stored.
    working_ = CDDCommonVariant(builtins_->Acknowledge(text, 0));
    AbortCheck();
}

void MethodRun::DisplayMessage(const CStrPP& text) { builtins_->DisplayMessage(text, 0); }

void MethodRun::PromptVariableValue(const CStrPP& prompt, std::int32_t variable,
                                    std::initializer_list<MethodLocal> locals) {
    SetLocals(locals);
    working_ = CDDCommonVariant(builtins_->PromptVariableValue(prompt, 0, Name(variable)));
    AbortCheck();
}

int MethodRun::GetIntValue(std::int32_t variable) {
    // The host's integer is wrapped as DDLong before it is read back with getInt.
    working_ = CDDCommonVariant(DDLong(builtins_->GetIntValue(Name(variable))));
    return working_.getInt();
}

std::int32_t MethodRun::GetLongValue(std::int32_t variable) {
    working_ = CDDCommonVariant(DDLong(builtins_->GetLongValue(Name(variable))));
    return working_.getLong();
}

double MethodRun::GetFloatValue(std::int32_t variable) {
    working_ = CDDCommonVariant(builtins_->GetFloatValue(Name(variable)));
    return working_.getDouble();
}

void MethodRun::PutIntValue(std::int32_t variable, int value) {
    // Each Put statement keeps the builtin's return value in working_ and reads it as a bool
    // without acting on it.
    working_ = CDDCommonVariant(builtins_->PutIntValue(Name(variable), value));
    (void)working_.getBool();
}

void MethodRun::PutLongValue(std::int32_t variable, std::int32_t value) {
    working_ = CDDCommonVariant(builtins_->PutLongValue(Name(variable), value));
    (void)working_.getBool();
}

void MethodRun::PutFloatValue(std::int32_t variable, float value) {
    working_ = CDDCommonVariant(builtins_->PutFloatValue(Name(variable), value));
    (void)working_.getBool();
}

void MethodRun::AssignVariable(std::int32_t destination, std::int32_t source) {
    working_ = CDDCommonVariant(builtins_->AssignVariable(Name(destination), Name(source)));
    (void)working_.getInt();
}

void MethodRun::PutArrayElement(std::int32_t itemArray, int index, const CDDCommonVariant& value) {
    // The element value is copied into the run's list before its address goes to the host, so the
    // pointer stays valid until RunMethod's list is destroyed.
    CDDCommonVariant* held = list_.Add(new CDDCommonVariant(value));
    working_ = CDDCommonVariant(builtins_->PutArrayElement(Name(itemArray), index, held));
    (void)working_.getBool();
}

std::int32_t MethodRun::GetVariableId(std::int32_t variable) {
    working_ = CDDCommonVariant(DDLong(builtins_->GetVariableId(Name(variable))));
    // The abort check runs after the id is stored, so on an abort the id is never returned and the
    // run ends.
    AbortCheck();
    return working_.getInt();
}

void MethodRun::AddAbortMethod(std::int32_t method) {
    working_ = CDDCommonVariant(builtins_->AddAbortMethod(Name(method)));
    (void)working_.getBool();
}

int MethodRun::GetStringValue(char* buffer, int length) {
    // The host writes into the caller's buffer of `length` characters; the returned int passes
    // through working_.
    working_ = CDDCommonVariant(builtins_->GetStringValue(buffer, length));
    return working_.getInt();
}

const char* MethodRun::ValueToText(int value) {
    working_ = CDDCommonVariant(builtins_->ValueToText(value));
    return working_.getCharString();
}

void MethodRun::CommitValues() { builtins_->CommitValues(); }

void MethodRun::AbortMethod() {
    // Throws whether or not ignoreAbort_ is set, so AbortMethod always ends the run through the
    // int abort path.
    builtins_->AbortMethod();
    throw 0;
}

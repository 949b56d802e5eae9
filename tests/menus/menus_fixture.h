// Menus of the tree as the host sees them: each entry as its item's identifier, with
// "/q" appended for an entry qualified q, and the variables whose current values a
// build asked for, in order.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/device_constants.h"
#include "items/kit/text.h"
#include "tests/items/items_fixture.h"

using Lines = std::vector<std::string>;

class MenusFixture : public ItemsFixture {
protected:
    struct Menu {
        Lines labels;    // every putLabel text, in order
        Lines access;    // every putAccess, shown
        Lines entries;
        bool availableLast = false;
    };

    Menu Build(std::int32_t id) {
        auto m = BuiltAs<CDDMenu>(id);
        Menu out;
        for (const auto& r : m->log().records()) {
            if (r.op == "putLabel") out.labels.push_back(std::string(r.args.at(0).getString().view()));
            if (r.op == "putAccess") out.access.push_back(Show(r.args.at(0)));
        }
        if (m->menuItems())
            for (const auto& e : m->menuItems()->items()) {
                std::string text = e.getDefinition().name().str();
                for (auto q : e.getQualifications()) text.append("/").append(std::to_string(q));
                out.entries.push_back(text);
            }
        out.availableLast = !m->log().records().empty() && m->log().records().back().op == "putAttributesAvailable";
        return out;
    }

    // The variables read by GetVariableValue since the last reset, in order.
    Lines Reads() const {
        Lines out;
        for (const auto& text : host.callTexts())
            if (text.rfind("GetVariableValue ", 0) == 0) out.push_back(text.substr(17));
        return out;
    }

    void SetCode(int code, int print = 0) {
        host.setValue(ID_parOperationCode, CDDCommonVariant(code));
        host.setValue(ID_PrintActivate, CDDCommonVariant(print));
    }
};

// The JSON form of an item object as a host sees it after the module's builder ran.
#pragma once

#include "host/dtmhost/text.h"
#include "host/dtmhost/values.h"
#include "objectmodel/objectmodel.h"

namespace dtmhost {

// "id", "name", "kind", "attributes_available" and the attributes of the object's kind.
Json ItemJson(const CDDObject& item, const TextConverter& converter);

// The object's operation log in order: [{"op": "putLabel", "args": [V...]}, ...].
Json TraceJson(const OpLog& log, const TextConverter& converter);

}  // namespace dtmhost

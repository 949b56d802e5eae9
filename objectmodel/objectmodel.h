// The device-description object model: items, their parts, identities and values.
#pragma once

#include "objectmodel/common_variant.h"
#include "objectmodel/definition.h"
#include "objectmodel/items.h"
#include "objectmodel/oplog.h"
#include "objectmodel/parts.h"
#include "objectmodel/strpp.h"
#include "objectmodel/vb_collection.h"

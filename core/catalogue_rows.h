// Expands every row of the item catalogue through one macro. Define
//   DD_ROW(kind, id, identifier, typeCode, classMask, validity)
// before including this file (it may be included any number of times). `kind` is one of
// VARIABLE, COMMAND, MENU, METHOD, BLOCK, ITEM_ARRAY, COLLECTION, REFRESH, UNIT;
// `validity` is VALID, INVALID, CONDITIONAL, or NONE for kinds without a validity.
#define DD_VARIABLE(id, name, type, mask, validity) DD_ROW(VARIABLE, id, name, type, mask, validity)
#define DD_COMMAND(id, name) DD_ROW(COMMAND, id, name, 0, 0, NONE)
#define DD_MENU(id, name, validity) DD_ROW(MENU, id, name, 0, 0, validity)
#define DD_METHOD(id, name) DD_ROW(METHOD, id, name, 0, 0, VALID)
#define DD_BLOCK(id, name) DD_ROW(BLOCK, id, name, 0, 0, NONE)
#define DD_ITEM_ARRAY(id, name) DD_ROW(ITEM_ARRAY, id, name, 0, 0, NONE)
#define DD_COLLECTION(id, name) DD_ROW(COLLECTION, id, name, 0, 0, NONE)
#define DD_REFRESH(id, name) DD_ROW(REFRESH, id, name, 0, 0, NONE)
#define DD_UNIT(id, name) DD_ROW(UNIT, id, name, 0, 0, NONE)
#include "core/catalogue.inc"
#undef DD_VARIABLE
#undef DD_COMMAND
#undef DD_MENU
#undef DD_METHOD
#undef DD_BLOCK
#undef DD_ITEM_ARRAY
#undef DD_COLLECTION
#undef DD_REFRESH
#undef DD_UNIT

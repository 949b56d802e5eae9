// The rows of all command descriptions, in ascending command id, one file per subsystem.
// Included with COMMAND(...) and its helper macros defined; no include guard on purpose.
#include "items/standard/commands.inc"
#include "items/identification/commands.inc"
#include "items/physical_block/commands.inc"
#include "items/ai_block/commands.inc"
#include "items/transducer/commands_467_600.inc"
#include "items/transducer/commands_601_711.inc"
#include "items/transducer/commands_712_933.inc"
#include "items/linearisation/commands.inc"

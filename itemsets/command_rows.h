// The rows of all command descriptions, in ascending command id, one file per subsystem.
// Included with COMMAND(...) and its helper macros defined; no include guard on purpose.
#include "items/standard/commands.inc"
#include "items/identification/commands.inc"
#include "items/physical_block/commands.inc"
#include "items/ai_block/commands.inc"
#include "items/transducer/commands_10.inc"
#include "items/transducer/commands_11.inc"
#include "items/transducer/commands_12.inc"
#include "items/linearisation/commands.inc"

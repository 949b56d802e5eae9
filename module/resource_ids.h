// Numbers of the module's resources, shared by the resource script and the information
// object (plain macros, so that the resource compiler reads them too).
#ifndef DTM_MODULE_RESOURCE_IDS_H
#define DTM_MODULE_RESOURCE_IDS_H

#define DTM_IMAGE_ID 101           /* handed out, but no resource has it */
#define DTM_ICON_ID 102            /* the maker's two-letter logo */
#define DTM_LOGO_BITMAP_ID 103     /* the software maker's logo */
#define DTM_DEVICE_BITMAP_ID 104   /* the transmitter with the word INFO */
#define DTM_MAKER_STRING_ID 1000   /* the maker's name; no code loads it */

#endif

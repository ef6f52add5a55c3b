/*
 * Holds the storage of the digitizer record that the digitizer's dialogs share.
 */
#include "digitizer_state.h"

// Built before main from the default values its members declare.
DigitizerState digitizer;

// What the keyboard's tool windows share beyond the common library: class identifiers
// as the platform's CLSID, and the messages to the running keyboard client.
#pragma once

#include <windows.h>

#include "keyboard/common/RendezvousBlock.h"
#include "keyboard/tools/shared/ClassIdentifier.h"

namespace zendra {

// A class identifier field by field as the platform's CLSID, and back.
CLSID ToClsid(const ClassIdentifier& id);
ClassIdentifier FromClsid(const CLSID& clsid);

// Posts the message of messageWord (both parameters 0) to the client's main window
// when it is live and the number is set. False when nothing was posted.
bool PostToClient(RendezvousWord messageWord);

}  // namespace zendra

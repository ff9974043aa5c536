#pragma once

class CCmdTarget;
class CTamselDoc;

// The commands the clip document takes, added to the command target that the
// template keeps beside it: Clip settings and Show HTML code.
void MapTamselDocCommands(CTamselDoc& document, CCmdTarget& commands);

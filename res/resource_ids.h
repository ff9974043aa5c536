#pragma once

// Numbers of the program's resources, commands and strings. Resources are
// compiled in under ":/<type>/<number>" (see framework/resources.h).

// Strings
inline constexpr int IDR_MAINFRAME = 128;  // main window title, menu, toolbar, icon
inline constexpr int IDS_APP_TITLE = 57344;
inline constexpr int AFX_IDS_IDLEMESSAGE = 57345;

// Custom resources
inline constexpr int IDR_SWF_PLAYER = 199;  // type "SWF": the player movie xml.swf
inline constexpr int IDR_XSD_SLIDE = 202;   // type "XSD": the slide schema, UTF-16LE with BOM

#pragma once

#include <vector>

#include <QString>

#include "core/clip/clip_parameters.h"
#include "core/xml/slide_picture.h"

// The web page: one self-contained HTML5 file that plays a clip in any
// current browser without a plug-in. Markup, style and script are inline; the
// only requests it makes are for the pictures, at the URLs it is given.

// What a clip file's web page is called: the clip file's name with this after it.
inline const QString kWebPageSuffix = QStringLiteral(".web.html");

// A picture as the web page shows it: src is the URL of its copy of the
// show's size; src2x, when there is one, the URL of its copy of twice that
// size, for sharp screens and fullscreen.
struct WebPicture : SlidePicture {
    QString src2x{};
};

// The page for the parameters and the pictures in playing order, with their
// captions and links; the title names the clip. Empty when the program
// carries no web player.
QString BuildWebPage(const ClipParameters& parameters, const std::vector<WebPicture>& pictures, const QString& title);

// A file name as a relative URL of one path segment: every byte of its UTF-8
// form but letters, digits and "-._~" percent-encoded, so "#", "?", "%" and
// blanks reach the server as part of the name.
QString RelativeFileUrl(const QString& fileName);

// The code that puts a published web page into another page: a borderless
// iframe as wide as the page allows up to the clip's width, of the clip's
// aspect, loaded when it comes near the view, and allowed to go fullscreen.
QString BuildWebEmbedCode(const ClipParameters& parameters, const QString& clipFileName);

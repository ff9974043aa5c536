#pragma once

// The names the player's program gives its functions, its timeline variables
// and its clips, written once: the player looks them up by text at run time,
// so a name spelt two ways is a silent bug. Flash Player 6 ignores case, so no
// two of them may differ in case alone. Parameters and locals stay in their
// function; the runtime's own names (_root, Math, _x, ...) are not listed.
namespace player::names {

// Functions: the status line and the slide XML.
inline constexpr const char* kSetStatus = "setStatus";
inline constexpr const char* kReadSlide = "readSlide";
inline constexpr const char* kSizeValue = "sizeValue";
inline constexpr const char* kPositiveValue = "positiveValue";
inline constexpr const char* kEffectValue = "effectValue";
inline constexpr const char* kNextElement = "nextElement";
inline constexpr const char* kElementAt = "elementAt";
inline constexpr const char* kTextOf = "textOf";

// Functions: file names made into addresses.
inline constexpr const char* kPercentByte = "percentByte";
inline constexpr const char* kPathSegment = "pathSegment";

// Functions: background, picture holders, link button.
inline constexpr const char* kFillRect = "fillRect";
inline constexpr const char* kPaintBackground = "paintBackground";
inline constexpr const char* kAddPicture = "addPicture";
inline constexpr const char* kLoadPictures = "loadPictures";
inline constexpr const char* kPictureReady = "pictureReady";
inline constexpr const char* kFitPicture = "fitPicture";
inline constexpr const char* kAwaitPictures = "awaitPictures";
inline constexpr const char* kAddLinkButton = "addLinkButton";

// Functions: pause, transition, restack.
inline constexpr const char* kStartShow = "startShow";
inline constexpr const char* kPlayShow = "playShow";
inline constexpr const char* kBeginTransition = "beginTransition";
inline constexpr const char* kTransitionFrame = "transitionFrame";
inline constexpr const char* kSettleFrame = "settleFrame";
inline constexpr const char* kEndTransition = "endTransition";
inline constexpr const char* kRestore = "restore";
inline constexpr const char* kRestack = "restack";
inline constexpr const char* kTraceTransition = "traceTransition";

// Functions: the effects.
inline constexpr const char* kOpenWindow = "openWindow";
inline constexpr const char* kPrepareEffect = "prepareEffect";
inline constexpr const char* kEffectStep = "effectStep";
inline constexpr const char* kHideFromLastStep = "hideFromLastStep";
inline constexpr const char* kFade = "fade";
inline constexpr const char* kTurn = "turn";
inline constexpr const char* kResize = "resize";
inline constexpr const char* kJoinNewPicture = "joinNewPicture";
inline constexpr const char* kPlaceNewPicture = "placeNewPicture";
inline constexpr const char* kSlideTogether = "slideTogether";
inline constexpr const char* kOldPictureOut = "oldPictureOut";

// Functions: the frame handler.
inline constexpr const char* kTick = "tick";

// Variables: where the player is.
inline constexpr const char* kFrameNumber = "frameNumber";
inline constexpr const char* kPhase = "phase";
inline constexpr const char* kSlideXml = "slideXml";

// Variables: the clip parameters, as the player uses them.
inline constexpr const char* kAreaWidth = "areaWidth";
inline constexpr const char* kAreaHeight = "areaHeight";
inline constexpr const char* kEffectNumber = "effectNumber";
inline constexpr const char* kPauseFrames = "pauseFrames";
inline constexpr const char* kSpeedSeconds = "speedSeconds";
inline constexpr const char* kStepCount = "stepCount";
inline constexpr const char* kLinkUrl = "linkUrl";
inline constexpr const char* kLinkAlt = "linkAlt";

// Variables: the pictures and the show.
inline constexpr const char* kPictures = "pictures";
inline constexpr const char* kPictureCount = "pictureCount";
inline constexpr const char* kShowState = "showState";
inline constexpr const char* kNextTransitionFrame = "nextTransitionFrame";
inline constexpr const char* kTransitionStep = "transitionStep";
inline constexpr const char* kRestackPending = "restackPending";
inline constexpr const char* kOldPicture = "oldPicture";
inline constexpr const char* kNewPicture = "newPicture";

// Variables: one transition's steps and levels.
inline constexpr const char* kStepX = "stepX";
inline constexpr const char* kStepY = "stepY";
inline constexpr const char* kPercentStep = "percentStep";
inline constexpr const char* kTurnStep = "turnStep";
inline constexpr const char* kFadeLevel = "fadeLevel";
inline constexpr const char* kScaleLevel = "scaleLevel";
inline constexpr const char* kTurnAngle = "turnAngle";
inline constexpr const char* kSlideX = "slideX";
inline constexpr const char* kSlideY = "slideY";
inline constexpr const char* kSlideExtent = "slideExtent";
inline constexpr const char* kSlidesTogether = "slidesTogether";

// Clips on the main timeline; each is a timeline variable of its name too.
inline constexpr const char* kStatusLine = "statusLine";
inline constexpr const char* kBackground = "background";
inline constexpr const char* kPicturePrefix = "picture";  // picture0, picture1, ...
inline constexpr const char* kShowWindow = "showWindow";
inline constexpr const char* kLinkButton = "linkButton";

// Members the program adds to a picture holder.
inline constexpr const char* kSlidePosition = "slidePosition";
inline constexpr const char* kContent = "content";

// Given by the page that embeds the movie.
inline constexpr const char* kXmlName = "xml_name";

}  // namespace player::names

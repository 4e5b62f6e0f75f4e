/* The game module, as a host application sees it. docs/embedding.md walks through it.
 *
 * There is one module at a time. Call everything on one thread: the one whose OpenGL ES 3 context is
 * current from the first drawing until the module is destroyed.
 * Texts are UTF-8, and are copied or done with when a call returns. */
#pragma once

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The object that takes the host's messages, "SetGameConfig" above all. */
#define MOVRA_BRIDGE_OBJECT "KUVNativeInterface"

typedef struct MovraModule MovraModule;

typedef enum MovraLogLevel { kMovraInfo, kMovraWarning, kMovraError, kMovraException } MovraLogLevel;
typedef enum MovraTouchPhase {
    kMovraTouchBegan,
    kMovraTouchMoved,
    kMovraTouchEnded,
    kMovraTouchCanceled
} MovraTouchPhase;

/* What the host does for the module. Any may be null. None may call back into the module: a host that
 * is told to quit destroys the module after the present call has returned. */
typedef struct MovraCallbacks {
    /* Handed to every callback. */
    void* user;
    /* The player is done, and the host takes over again. */
    void (*quitMovra)(void* user);
    /* The module cannot go on, and asks for the application to end. */
    void (*exitApplication)(void* user);
    void (*vibrate)(void* user);
    /* Any of the three may be empty. */
    void (*share)(void* user, const char* subject, const char* text, const char* pictureFile);
    void (*openUrl)(void* user, const char* url);
    void (*copyToClipboard)(void* user, const char* text);
    void (*keepAwake)(void* user, bool awake);
    void (*setOrientation)(void* user, bool landscape);
    void (*setTargetFrameRate)(void* user, int framesPerSecond);
    /* A frame or a screenshot is about to be drawn: the last moment to make a context current. A host
     * that makes its context only now has the first drawing's pictures decoded while it does. */
    void (*prepareDrawing)(void* user);
    /* From any thread, one line at a time. */
    void (*log)(void* user, MovraLogLevel level, const char* line);
} MovraCallbacks;

/* A setting of the installation rather than of one game, such as the address of a service. */
typedef struct MovraOption {
    const char* name;
    const char* value;
} MovraOption;

typedef struct MovraSetup {
    /* Where this player's settings and files are kept. */
    const char* dataFolder;
    const char* resourceFolder;
    const MovraOption* options;
    int optionCount;
    /* Of the picture, in the display's pixels. */
    int width;
    int height;
    uint64_t seed;
    bool audible;
    /* Real time then passes only in MovraAdvanceClock, starting at `steppedStartUtcMs` since 1970. */
    bool steppedClock;
    int64_t steppedStartUtcMs;
    MovraCallbacks callbacks;
} MovraSetup;

/* The module, ready for messages; null if a folder is not given or another module exists. */
MovraModule* MovraCreate(const MovraSetup* setup);
void MovraDestroy(MovraModule* module);

/* False, with a log line, if no object of that name knows the method. */
bool MovraSendMessage(MovraModule* module, const char* object, const char* method, const char* argument);
/* Runs 1/60 s of logic, and nothing while paused. A host that falls behind leaves out the drawing. */
void MovraRunFrame(MovraModule* module, bool draw);
/* The application goes away, and comes back. */
void MovraPause(MovraModule* module);
void MovraResume(MovraModule* module);

/* `safeInsets` is null, or what notches and bars cover: left, bottom, right, top. */
void MovraResize(MovraModule* module, int width, int height, const int* safeInsets);
void MovraSetReachable(MovraModule* module, bool reachable);
/* `x` and `y` are fractions of the picture from its top left. */
void MovraTouch(MovraModule* module, int id, MovraTouchPhase phase, float x, float y);
/* The back key is "Escape". False for a key that the module has no use for. */
bool MovraKey(MovraModule* module, const char* name, bool down);
void MovraText(MovraModule* module, const char* text);
void MovraWheel(MovraModule* module, float notches);

/* For a host that steps the clock: waits until no service or thread owes the module an answer. */
void MovraSettle(MovraModule* module);
void MovraAdvanceClock(MovraModule* module, double seconds);
/* Of the last frame that was drawn. */
int MovraDrawCalls(MovraModule* module);

#ifdef __cplusplus
}
#endif

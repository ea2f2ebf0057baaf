// The natives of com.quorvendale.engine.EngineRenderer and JNI_OnLoad: Java
// values are copied out and handed to JniGame.
#include <jni.h>

#include <string>
#include <vector>

#include "JniGame.h"
#include "JniNativeInterface.h"
#include "core/TouchInput.h"

#ifdef __ANDROID__
#include <android/log.h>

#include "services/Log.h"
#endif

namespace {

// Turns the renderer's Java calls into calls on the single JniGame. Strings and arrays are copied
// into C++ values first, because JniGame may queue the work for another thread, after the Java
// references of this call have expired. JNI_OnLoad runs when the library is loaded and stores the
// VM that later calls from C++ into Java depend on. No native here checks threads or launch state;
// JniGame decides whether a call runs, waits or is dropped.
std::string toString(JNIEnv* env, jstring text) {
    if (!text) return "";
    const char* chars = env->GetStringUTFChars(text, nullptr);
    // GetStringUTFChars gives null when it runs out of memory; there is then nothing to release.
    if (!chars) return "";
    std::string out(chars);
    env->ReleaseStringUTFChars(text, chars);
    return out;
}

// The three arrays, cut to the shortest; empty when any is null.
std::vector<eng::TouchInput> toTouches(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys) {
    std::vector<eng::TouchInput> touches;
    if (!ids || !xs || !ys) return touches;
    // With 3 ids, 2 xs and 5 ys, n becomes 2 and the third id is dropped. Staying within the
    // shortest array keeps the region copies below from raising an out-of-bounds exception.
    jsize n = env->GetArrayLength(ids);
    if (env->GetArrayLength(xs) < n) n = env->GetArrayLength(xs);
    if (env->GetArrayLength(ys) < n) n = env->GetArrayLength(ys);
    if (n <= 0) return touches;
    std::vector<jint> id(static_cast<std::size_t>(n));
    std::vector<jfloat> x(id.size()), y(id.size());
    // The region calls copy into our own buffers, so no array elements stay pinned and nothing has
    // to be released.
    env->GetIntArrayRegion(ids, 0, n, id.data());
    env->GetFloatArrayRegion(xs, 0, n, x.data());
    env->GetFloatArrayRegion(ys, 0, n, y.data());
    for (std::size_t i = 0; i < id.size(); ++i) touches.push_back({id[i], eng::Vec2(x[i], y[i])});
    return touches;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    JniNativeInterface::setJavaVM(vm);
#ifdef __ANDROID__
    eng::Log::setSink([](const std::string& line) { __android_log_write(ANDROID_LOG_DEBUG, "brindlewup", line.c_str()); });
#endif
    // The VM refuses to load the library if this is not a JNI version it supports.
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_quorvendale_engine_EngineRenderer_nativeSetPaths(JNIEnv* env, jclass, jstring assetsDir,
                                                                                jstring writableDir) {
    // A null string arrives as empty text, which makes setPaths keep the folder given before.
    JniGame::instance().setPaths(toString(env, assetsDir), toString(env, writableDir));
}

JNIEXPORT void JNICALL Java_com_quorvendale_engine_EngineRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    // The thread of the first call with a positive width and height becomes the main thread; later
    // calls on it report a replaced surface.
    JniGame::instance().surfaceCreated(width, height);
}

JNIEXPORT void JNICALL Java_com_quorvendale_engine_EngineRenderer_nativeRender(JNIEnv*, jclass) {
    JniGame::instance().renderFrame();
}

JNIEXPORT void JNICALL Java_com_quorvendale_engine_EngineRenderer_nativeOnPause(JNIEnv*, jclass) {
    JniGame::instance().pause();
}

JNIEXPORT void JNICALL Java_com_quorvendale_engine_EngineRenderer_nativeOnResume(JNIEnv*, jclass) {
    JniGame::instance().resume();
}

JNIEXPORT void JNICALL Java_com_quorvendale_engine_EngineRenderer_nativeTouchesBegin(JNIEnv*, jclass, jint id, jfloat x,
                                                                                    jfloat y) {
    // One finger still travels as a list of one, so all four touch natives share the same path.
    JniGame::instance().touches(eng::TouchPhase::Began, {{id, eng::Vec2(x, y)}});
}

JNIEXPORT void JNICALL Java_com_quorvendale_engine_EngineRenderer_nativeTouchesMove(JNIEnv* env, jclass, jintArray ids,
                                                                                   jfloatArray xs, jfloatArray ys) {
    JniGame::instance().touches(eng::TouchPhase::Moved, toTouches(env, ids, xs, ys));
}

JNIEXPORT void JNICALL Java_com_quorvendale_engine_EngineRenderer_nativeTouchesEnd(JNIEnv*, jclass, jint id, jfloat x,
                                                                                  jfloat y) {
    JniGame::instance().touches(eng::TouchPhase::Ended, {{id, eng::Vec2(x, y)}});
}

JNIEXPORT void JNICALL Java_com_quorvendale_engine_EngineRenderer_nativeTouchesCancel(JNIEnv* env, jclass,
                                                                                     jintArray ids, jfloatArray xs,
                                                                                     jfloatArray ys) {
    JniGame::instance().touches(eng::TouchPhase::Cancelled, toTouches(env, ids, xs, ys));
}

JNIEXPORT jboolean JNICALL Java_com_quorvendale_engine_EngineRenderer_nativeKeyDown(JNIEnv*, jclass, jint keyCode) {
    // False before the launch or for any key but back. From a thread other than the main one the
    // key is only queued, and the answer is true at once.
    return JniGame::instance().keyDown(keyCode) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_quorvendale_engine_EngineRenderer_nativeScreenshot(JNIEnv* env, jclass,
                                                                                      jstring pngPath) {
    // False without trying when called off the main thread or when the path is null or empty.
    return JniGame::instance().screenshot(toString(env, pngPath)) ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"

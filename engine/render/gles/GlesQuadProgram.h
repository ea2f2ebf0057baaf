// GlesQuadProgram: a shader program of the renderer, GLSL ES 1.00: window
// points to clip space, texture colour times vertex colour. The straight
// kind first divides a premultiplied texture's colour by its alpha, for the
// blends that have no premultiplied form.
#pragma once
#include <string>

#include <GLES2/gl2.h>

namespace eng::gles {

class GlesQuadProgram {
public:
    // Attribute slots, bound before linking.
    static constexpr GLuint kPosition = 0, kTexCoord = 1, kColor = 2;

    enum class Kind { Plain, Straight };
    // Compiles and links in the current context; false with the log in *error.
    bool create(std::string* error, Kind kind = Kind::Plain);
    // Deletes the program (context current).
    void destroy();
    // Forgets the program without deleting it: its context is gone.
    void forget() {
        program_ = 0;
        scaleX_ = scaleY_ = 0;
    }
    bool valid() const { return program_ != 0; }
    // Makes it current with the logical window of designWidth x designHeight points.
    void use(float designWidth, float designHeight);
    // The same window, the program already current: set only when it
    // changed, as the texture unit is set once for good. Mesa marks the
    // shaders' constants changed for every uniform set, the same value or
    // not, and the next draw validates them again.
    void setWindow(float designWidth, float designHeight);

private:
    GLuint program_ = 0;
    GLint scaleLocation_ = -1;
    float scaleX_ = 0, scaleY_ = 0;  // as last set; 0 for none yet
};

}  // namespace eng::gles

// GlesQuadProgram: compile, link and use the quad shader.
#include "render/gles/GlesQuadProgram.h"

#include <vector>

namespace eng::gles {

namespace {

const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec2 u_scale;
varying vec2 v_texCoord;
varying lowp vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_scale - 1.0, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

// The fragment shaders' inputs. Texture coordinates in high precision where
// there is one: a texel of a 2048-texel page is finer than medium precision
// can tell apart.
#define BW_FRAGMENT_INPUTS \
    "precision mediump float;\n" \
    "#ifdef GL_FRAGMENT_PRECISION_HIGH\n" \
    "varying highp vec2 v_texCoord;\n" \
    "#else\n" \
    "varying vec2 v_texCoord;\n" \
    "#endif\n" \
    "uniform sampler2D u_texture;\n" \
    "varying lowp vec4 v_color;\n"

// The picture's colour times the quad's, as stored: the blend the quad asks
// for knows whether it is premultiplied (pages) or straight.
const char* kFragmentShader = BW_FRAGMENT_INPUTS R"(
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// A picture on a premultiplied page drawn under a blend with no premultiplied
// form: its colour is divided back by its alpha first.
const char* kStraightFragmentShader = BW_FRAGMENT_INPUTS R"(
void main() {
    vec4 t = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(t.rgb / max(t.a, 1.0 / 255.0), t.a) * v_color;
}
)";

#undef BW_FRAGMENT_INPUTS

// GL's length includes the closing zero. With no log the buffer is one zero byte, which gives an
// empty string.
std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
    else glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

// Returns 0 on failure, with the log read before the shader is deleted. On success the caller owns
// the shader.
GLuint compile(GLenum type, const char* source, std::string* error) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        *error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

bool GlesQuadProgram::create(std::string* error, Kind kind) {
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader, error);
    if (!vertex) return false;
    GLuint fragment =
        compile(GL_FRAGMENT_SHADER, kind == Kind::Straight ? kStraightFragmentShader : kFragmentShader, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glBindAttribLocation(program, kColor, "a_color");
    glLinkProgram(program);
    // The program keeps the shaders it needs.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        *error = "shader program: " + infoLog(program, true);
        glDeleteProgram(program);
        return false;
    }
    program_ = program;
    scaleLocation_ = glGetUniformLocation(program, "u_scale");
    scaleX_ = scaleY_ = 0;
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    return true;
}

void GlesQuadProgram::destroy() {
    if (program_) glDeleteProgram(program_);
    forget();
}

void GlesQuadProgram::use(float designWidth, float designHeight) {
    glUseProgram(program_);
    setWindow(designWidth, designHeight);
}

void GlesQuadProgram::setWindow(float designWidth, float designHeight) {
    const float x = 2.0f / designWidth, y = 2.0f / designHeight;
    if (x == scaleX_ && y == scaleY_) return;
    glUniform2f(scaleLocation_, x, y);
    scaleX_ = x;
    scaleY_ = y;
}

}  // namespace eng::gles

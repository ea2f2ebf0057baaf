// Sprite: a node showing one picture, looked up by file name. Its content size
// is the picture's size; the anchor defaults to the centre. Flip mirrors the
// picture, not its box. Opacity and colour tint the picture.
#pragma once
#include <string>

#include "core/Node.h"

namespace eng {

class Texture;

class Sprite : public Node {
public:
    static Sprite* create(const std::string& fileName);
    static Sprite* create();
    bool initWithFile(const std::string& fileName);
    bool init() override;

    // Changes the picture by file name; the content size follows the picture.
    void setTexture(const std::string& fileName);
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_.get(); }
    const std::string& fileName() const;

    void setFlipX(bool f) { flipX_ = f; }
    void setFlipY(bool f) { flipY_ = f; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setBlendFunc(BlendFunc f) { blend_ = f; }
    BlendFunc getBlendFunc() const { return blend_; }

    void draw(RenderQueue& queue, const AffineTransform& toWorld) override;
    const char* typeName() const override { return "Sprite"; }
    std::string dumpName() const override;

protected:
    Sprite();
    ~Sprite() override;

private:
    RefPtr<Texture> texture_;
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_;
};

}  // namespace eng

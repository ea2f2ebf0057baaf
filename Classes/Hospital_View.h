// Hospital_View: the ward. The chosen patient in the hospital room, the tool
// shelf and the treatments; left for patient selection by the home button or
// the device back key. Its implementation is split by topic under Hospital_View/.
#pragma once
#include "Department_View.h"
#include "core/Scene.h"

class Hospital_View : public Department_View {
public:
    static eng::Scene* scene();
    static Hospital_View* create();
    bool init() override;
    const char* className() const override { return "Hospital_View"; }

protected:
    Hospital_View() : Department_View(DepartmentKind::Ward) {}
};

#include "ui/screens/ScreenOrientationSetter.h"

REGISTER_TYPE(ScreenOrientationSetter);

void ScreenOrientationSetter::Describe(Fields<ScreenOrientationSetter>& a_fields) {
    a_fields.Base<Component>().FIELD(screenOrientation);
}

void ScreenOrientationSetter::OnStart() {
    Device::Current().SetScreenOrientation(screenOrientation);
}

#pragma once
// The controls render-control can draw, by class name.

#include <QString>
#include <QStringList>

#include <memory>

#include "platform/forms/usercontrol/user_control.h"

std::unique_ptr<forms::UserControl> createControl(const QString& className);
QStringList knownControls();

// The key under which `control` keeps the property `name` in a property bag (the
// short keys of Tombol); other controls keep their properties under their names.
QString persistenceKey(const forms::UserControl& control, const QString& name);

#pragma once
// The controls render-control can draw, by class name.

#include <QString>
#include <QStringList>

#include <memory>

#include "platform/forms/user_control.h"

std::unique_ptr<forms::UserControl> createControl(const QString& className);
QStringList knownControls();

#pragma once
#include <QtCore>
#include <QtSql>
#include <QtWidgets>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#pragma once
// The widget and data classes the screen and service headers name only by pointer or
// reference, declared once here so a header does not include their definitions.

class QAbstractButton;
class QAction;
class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDate;
class QDateEdit;
class QDialog;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QObject;
class QPainter;
class QPlainTextEdit;
class QProcess;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QTimer;
class QToolButton;
class QTreeWidget;
class QVBoxLayout;
class QWidget;

namespace talvo {

class CheckCombo;
class DbConnection;
class GridView;
class MemTable;
class TDm;

} // namespace talvo

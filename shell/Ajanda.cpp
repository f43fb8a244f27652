#include "shell/Ajanda.h"

#include "core/Dm.h"
#include "shell/AjandaGorunumu.h"
#include "shell/Screens.h"

#include <QVBoxLayout>

namespace talvo {

namespace {
const QString kClass = QStringLiteral("TFAjanda");
}

TFAjanda::TFAjanda(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FAjanda"));
    setWindowTitle(QStringLiteral("Ajanda"));
    resize(900, 600);
    auto* layout = new QVBoxLayout(cxGroupBox1);
    layout->setContentsMargins(0, 0, 0, 0);
    cal1 = new AjandaGorunumu(3, cxGroupBox1);
    cal1->setObjectName(QStringLiteral("cal1"));
    layout->addWidget(cal1);
}

TFAjanda::~TFAjanda()
{
    Screens::releaseInstance(kClass, this);
}

void TFAjanda::FormShow()
{
    TFBaseForm::FormShow();
    // the right to open the form is the right to its agenda: the menu asked it already
    if (Dm)
        cal1->veritabaniAc(*Dm, true, TDm::GetSqlDate());
}

} // namespace talvo

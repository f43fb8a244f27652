#include "store_terminal/AnaMenu.h"

#include "platform/Format.h"
#include "platform/Guard.h"
#include "store_terminal/Dm.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace kaspo {

TFrmAnaMenu::TFrmAnaMenu(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FrmAnaMenu"));
    setWindowTitle(QStringLiteral("kaspo.v2"));
    resize(240, 320);
    auto* lay = new QVBoxLayout(cxGroupBox1);
    cxButton4 = new QPushButton(QStringLiteral("ÇIKIŞ"), cxGroupBox1);
    cxButton4->setObjectName(QStringLiteral("cxButton4"));
    cxButton4->setAutoDefault(false);
    talvo::setTag(cxButton4, 888888);
    lay->addStretch(1);
    lay->addWidget(cxButton4);
    talvo::connectGuarded(cxButton4, &QPushButton::clicked, this, [this] { cxButton4Click(); });
}

void TFrmAnaMenu::FormShow()
{
    TFBaseForm::FormShow();
    move(0, 0);
    if (Dm) {
        setWindowTitle(QStringLiteral("kaspo.v2 ") + Dm->glbFirmaAdi + QLatin1Char('-') + Dm->glbFirmaDonem);
        // the sales screens refuse a new slip on a later day
        Dm->AcilisTarih = talvo::fmt::dateToStr(TDm::GetSqlDate());
    }
}

void TFrmAnaMenu::cxButton4Click()
{
    accept();
}

} // namespace kaspo

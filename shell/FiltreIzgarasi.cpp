#include "shell/FiltreIzgarasi.h"

#include "platform/CheckCombo.h"
#include "shell/ListeleDev.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QToolButton>

namespace talvo {

QCheckBox* FiltreIzgarasi::kutu(const QString& ad, const QString& baslik)
{
    auto* c = new QCheckBox(baslik, m_panel);
    c->setObjectName(ad);
    m_izgara->addWidget(c, satir, 0);
    kutular << c;
    return c;
}

QLineEdit* FiltreIzgarasi::edit(const QString& ad, int sutun)
{
    auto* e = new QLineEdit(m_panel);
    e->setObjectName(ad);
    m_izgara->addWidget(e, satir, sutun);
    return e;
}

QPair<QLineEdit*, QLineEdit*> FiltreIzgarasi::tarihler(const QString& ilkAd, const QString& sonAd)
{
    const QPair<QLineEdit*, QLineEdit*> p(edit(ilkAd, 1), edit(sonAd, 2));
    for (QLineEdit* e : {p.first, p.second})
        e->setInputMask(QStringLiteral("99.99.9999;_"));
    return p;
}

QLineEdit* FiltreIzgarasi::secici(const QString& ad, const QString& sql, const QString& alan, const QString& genislik)
{
    QLineEdit* e = edit(ad);
    m_izgara->addWidget(ListeleDevDugmesi(e, sql, alan, genislik), satir, 2);
    return e;
}

CheckCombo* FiltreIzgarasi::liste(const QString& ad)
{
    auto* c = new CheckCombo(m_panel);
    c->setObjectName(ad);
    m_izgara->addWidget(c, satir, 1, 1, 2);
    return c;
}

} // namespace talvo

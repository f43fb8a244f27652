/*
 * Builds the common frame of the picker dialogs, a button row and an empty table owned here,
 * beneath which a descendant places its grid.
 */
#include "store_terminal/SecimFormu.h"

#include "platform/GridView.h"
#include "platform/MemTable.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kaspo {

TFSecimFormu::TFSecimFormu(QWidget* parent) : TFBaseForm(parent), m_mt(std::make_unique<talvo::MemTable>())
{
    kok = new QVBoxLayout(cxGroupBox1);
    ust = new QHBoxLayout;
    BtnTamam = new QPushButton(QStringLiteral("Tamam"), cxGroupBox1);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    BtnCikis = new QPushButton(QStringLiteral("Çıkış"), cxGroupBox1);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    ust->addWidget(BtnTamam);
    ust->addWidget(BtnCikis);
    kok->addLayout(ust);
    mt = m_mt.get();
}

TFSecimFormu::~TFSecimFormu()
{
    // A grid parented to the form is deleted after m_mt, so it must let go of the table first.
    if (dbgTV)
        dbgTV->setTable(nullptr);
}

} // namespace kaspo

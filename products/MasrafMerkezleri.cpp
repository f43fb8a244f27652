/*
 * Keeps the cost centre card in step with an in-memory table of account rows. Loading fills that
 * table through MasrafMerkezleriService, editing changes it in place, and saving hands the table
 * back to the service and then reloads what was stored. The load and the account lookup write
 * cells themselves, so they raise the shared flag m_dolduruluyor to keep the cell-change handler
 * quiet. The mode in glbDurum decides what may run: the lookup needs Ekle or Degistir, deletion
 * needs Gozat.
 */
#include "products/MasrafMerkezleri.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "products/MasrafMerkezleriService.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace talvo {

TFMasrafMerkezleri::TFMasrafMerkezleri(QWidget* parent) : TFTanimKart(parent), m_mt(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FMasrafMerkezleri"));
    setWindowTitle(QStringLiteral("Masraf Merkezleri"));
    Tag = 171500;
    ayar = TanimKartAyar::kodKarti(QStringLiteral("Unvan"), QStringLiteral("300"), false);

    auto* root = new QVBoxLayout(cxGroupBox2);
    auto* form = new QFormLayout;
    EdtUnvan = new QLineEdit(cxGroupBox2);
    EdtUnvan->setObjectName(QStringLiteral("EdtUnvan"));
    form->addRow(etiket("lblUnvan", QStringLiteral("Masraf Merkezi Adı")), anahtarKur(EdtUnvan));
    root->addLayout(form);

    auto* grup = new QGroupBox(QStringLiteral("Masraf Merzine Ait Hesap Kodları"), cxGroupBox2);
    grup->setObjectName(QStringLiteral("cxGroupBox1"));
    auto* gl = new QVBoxLayout(grup);
    m_mt->addField(QStringLiteral("HesapNo"));
    m_mt->addField(QStringLiteral("Unvan"));
    dbgTv = new GridView(grup, QStringLiteral("dbgTv"));
    dbgTv->addColumn(QStringLiteral("dbgTvHesapNo"), QStringLiteral("HesapNo"), QStringLiteral("Hesap No"), 120);
    // The name follows from the number through hesapDegisti or the lookup, so it cannot be typed
    // here.
    dbgTv->addColumn(QStringLiteral("dbgTvUnvan"), QStringLiteral("Unvan"), QStringLiteral("Unvan"), 300)->setReadOnly(true);
    dbgTv->setTable(m_mt.get());
    gl->addWidget(dbgTv, 1);
    dbgTvHesapNoButton = new QToolButton(grup);
    dbgTvHesapNoButton->setObjectName(QStringLiteral("dbgTvHesapNoButton"));
    dbgTvHesapNoButton->setText(QStringLiteral("Hesap Seç..."));
    gl->addWidget(dbgTvHesapNoButton, 0, Qt::AlignLeft);
    root->addWidget(grup, 1);

    connectGuarded(dbgTvHesapNoButton, &QToolButton::clicked, this, [this] { dbgTvHesapNoPropertiesButtonClick(); });
    connectGuarded(m_mt.get(), &MemTable::valueChanged, this, [this](int row, int field) { hesapDegisti(row, field); });
}

TFMasrafMerkezleri::~TFMasrafMerkezleri() = default;

QStringList TFMasrafMerkezleri::anahtarListesi()
{
    return MasrafMerkezleriService(*Dm).anahtarlar();
}

QString TFMasrafMerkezleri::aramaSql() const
{
    return QStringLiteral("select Unvan from sss_kr_masrafmerkezi");
}

bool TFMasrafMerkezleri::KayitOku(const QString& unvan)
{
    // Rows written by the load must not count as typing: with the flag up hesapDegisti returns at
    // once and the names read by the service stay. The rollback also covers the early return and
    // an exception.
    const QScopedValueRollback<bool> dolduruluyor(m_dolduruluyor, true);
    if (!MasrafMerkezleriService(*Dm).oku(unvan, *m_mt))
        return false;
    EdtUnvan->setText(unvan);
    Gecis(Gozat);
    return true;
}

void TFMasrafMerkezleri::hesapDegisti(int row, int field)
{
    // a typed number shows the active account's name, or none; the number stays either way
    if (m_dolduruluyor || field != m_mt->fieldIndex(QStringLiteral("HesapNo")))
        return;
    const QScopedValueRollback<bool> dolduruluyor(m_dolduruluyor, true);
    const QString no = m_mt->value(row, field).toString().trimmed();
    m_mt->setValue(row, QStringLiteral("Unvan"), no.isEmpty() ? QString() : Dm->GetHesapPlani(no));
}

void TFMasrafMerkezleri::dbgTvHesapNoPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // A negative row means nothing is selected. The new row is appended only after a choice, so a
    // cancelled lookup leaves no blank row behind.
    int row = dbgTv->currentRow();
    if (!ara(QStringLiteral("dbgTvHesapNo"), QStringLiteral("select HesapNo, Unvan from om_kr_hesapplani where aktif=1"),
             QStringLiteral("HesapNo;Unvan"), QStringLiteral("120,300"),
             row >= 0 ? m_mt->value(row, QStringLiteral("HesapNo")).toString() : QString()))
        return;
    if (row < 0) {
        row = m_mt->appendRow();
        dbgTv->setCurrentRow(row);
    }
    // Number and name arrive together from the lookup, so the handler's own name query is held off
    // for both writes.
    const QScopedValueRollback<bool> dolduruluyor(m_dolduruluyor, true);
    m_mt->setValue(row, QStringLiteral("HesapNo"), Dm->gvListeleReturn1);
    m_mt->setValue(row, QStringLiteral("Unvan"), Dm->gvListeleReturn2);
}

void TFMasrafMerkezleri::BtnEkleClick()
{
    TFTanimKart::BtnEkleClick();
    m_mt->clear();
    // One blank row to type into; if it stays blank, the service leaves it out when saving.
    dbgTv->setCurrentRow(m_mt->appendRow());
    EdtUnvan->setFocus();
}

void TFMasrafMerkezleri::BtnDegistirClick()
{
    TFTanimKart::BtnDegistirClick();
    EdtUnvan->setFocus();
}

void TFMasrafMerkezleri::BtnKaydetClick()
{
    if (!kaydedilebilir())
        return;
    Dm->ReConn_to_DB();
    const QString unvan = EdtUnvan->text().trimmed();
    // The mode has to be read here, because KayitOku below switches the card to Gozat. On failure
    // nothing is reloaded, so the typed rows stay.
    if (!calistir([&] { MasrafMerkezleriService(*Dm).kaydet(unvan, *m_mt, glbDurum == Ekle); }))
        return;
    // Rereading shows the stored state: blank and repeated numbers are gone and the rows stand in
    // number order.
    KayitOku(unvan);
    TFTanimKart::BtnKaydetClick();
}

void TFMasrafMerkezleri::BtnSilClick()
{
    // The tests stop at the first that fails, so the confirmation is asked only in Gozat and with
    // the right to delete.
    if (glbDurum != Gozat || !silmeYetkisi() || !silmeOnay())
        return;
    if (calistir([&] { MasrafMerkezleriService(*Dm).sil(EdtUnvan->text().trimmed()); }))
        Gecis(Bos);
}

} // namespace talvo

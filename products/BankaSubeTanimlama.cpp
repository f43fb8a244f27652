/*
 * The card form for a bank and its branches, built on TFTanimKart. The form holds the two edits
 * and the grid's table, while BankaSubeService does the reading and writing. KayitOku loads a bank
 * and puts the card into browse mode; a save ends by calling it again, so the card then shows what
 * was stored. Service calls that write run inside calistir, and the handlers stop when it returns
 * false.
 */
#include "products/BankaSubeTanimlama.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "products/BankaSubeService.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace talvo {

TFrmBankaSubeTanimlama::TFrmBankaSubeTanimlama(QWidget* parent)
    : TFTanimKart(parent), m_mt(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FrmBankaSubeTanimlama"));
    setWindowTitle(QStringLiteral("BANKA - SUBE KART"));
    Tag = 171200;
    ayar.aramaSonuc = QStringLiteral("bankano");
    ayar.aramaGenislik = QStringLiteral("100,300");
    // leaving the code reloads the bank in every mode (a change in progress is dropped)
    ayar.cikisModlari = Mod::Hepsi;
    ayar.cikisBosIseYok = true;

    auto* root = new QVBoxLayout(cxGroupBox2);
    auto* form = new QFormLayout;
    EdtBankaKodu = new QLineEdit(cxGroupBox2);
    EdtBankaKodu->setObjectName(QStringLiteral("EdtBankaKodu"));
    form->addRow(etiket("lblBankaKodu", QStringLiteral("BankaKodu")), anahtarKur(EdtBankaKodu));
    EdtBankaUnvan = new QLineEdit(cxGroupBox2);
    EdtBankaUnvan->setObjectName(QStringLiteral("EdtBankaUnvan"));
    buyukHarf(EdtBankaUnvan);
    form->addRow(etiket("lblBankaUnvan", QStringLiteral("Unvan")), EdtBankaUnvan);
    root->addLayout(form);

    // The field names are those the service looks up when saving, and their order is the one in
    // which it appends values when reading.
    m_mt->addField(QStringLiteral("SubeKodu"));
    m_mt->addField(QStringLiteral("Unvan"));
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    dbgTV->addColumn(QStringLiteral("dbgTVSubeKodu"), QStringLiteral("SubeKodu"), QStringLiteral("Şube Kodu"), 100);
    dbgTV->addColumn(QStringLiteral("dbgTVUnvan"), QStringLiteral("Unvan"), QStringLiteral("Unvan"), 300);
    dbgTV->setTable(m_mt.get());
    // the filter row hides branches from view only: the save writes them all
    dbgTV->setFilterRowVisible(true);
    root->addWidget(dbgTV, 1);
}

// Defaulted here because unique_ptr needs the complete MemTable type to delete it, and this is
// where its header is included.
TFrmBankaSubeTanimlama::~TFrmBankaSubeTanimlama() = default;

QStringList TFrmBankaSubeTanimlama::anahtarListesi()
{
    return BankaSubeService(*Dm).anahtarlar();
}

QString TFrmBankaSubeTanimlama::aramaSql() const
{
    return QStringLiteral("select bankano, Unvan from om_kr_bankalar");
}

void TFrmBankaSubeTanimlama::FormClose()
{
    TFTanimKart::FormClose();
    // Refreshes the bank list in Dm on closing, since banks may have been added, renamed or
    // deleted on this card.
    guarded([] { Dm->FillBankaList(); });
}

bool TFrmBankaSubeTanimlama::KayitOku(const QString& bankano)
{
    const std::optional<QString> unvan = BankaSubeService(*Dm).oku(bankano, *m_mt);
    // For an unknown code the service leaves the table alone, so the fields, grid and mode all
    // stay as they were.
    if (!unvan)
        return false;
    EdtBankaKodu->setText(bankano);
    EdtBankaUnvan->setText(*unvan);
    Gecis(Gozat);
    return true;
}

void TFrmBankaSubeTanimlama::BtnVazgecClick()
{
    TFTanimKart::BtnVazgecClick();
    // The base class knows nothing of the branch table, so it is emptied here.
    m_mt->clear();
    EdtBankaKodu->setFocus();
}

void TFrmBankaSubeTanimlama::BtnKaydetClick()
{
    if (!kaydedilebilir())
        return;
    TFTanimKart::BtnKaydetClick();
    Dm->ReConn_to_DB();
    const QString kod = EdtBankaKodu->text().trimmed();
    // The mode decides between insert and update, so it has to be read before KayitOku switches to
    // browsing. On failure the typed values stay on the card.
    if (!calistir([&] { BankaSubeService(*Dm).kaydet(kod, EdtBankaUnvan->text(), *m_mt, glbDurum == Ekle); }))
        return;
    KayitOku(kod);
}

void TFrmBankaSubeTanimlama::BtnSilClick()
{
    if (!silinebilir())
        return;
    if (!calistir([&] { BankaSubeService(*Dm).sil(EdtBankaKodu->text().trimmed()); }))
        return;
    // Reached only after a successful delete; a failed one leaves the bank on display.
    Gecis(Bos);
    m_mt->clear();
}

} // namespace talvo

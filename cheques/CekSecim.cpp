/*
 * Lists the cheques that pass the caller's filter and hands the ticked ones over by document
 * number. FormShow reads the list through the service on the first showing; BtnTamamClick then
 * calls the caller's function for one number after the other. The in-memory table holds both the
 * rows and the ticks, so it also records what is still to be handed over. Captions, object name
 * and the name of the number field come from the service's instrument description.
 */
#include "cheques/CekSecim.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

TFCekSecim::TFCekSecim(BordroService& servis, CekFiltre filtre, std::function<bool(const QString&)> al, QWidget* parent)
    : TFBaseRaporDialog(parent), mt(new MemTable(this)), m_servis(servis), m_filtre(std::move(filtre)), m_al(std::move(al))
{
    const BordroAraci& arac = servis.arac();
    const QString no = QLatin1String(arac.noAlan);
    setObjectName(QLatin1String(arac.secimNesne));
    setWindowTitle(QString::fromUtf8(arac.secimBaslik));
    BtnYazdir->setText(QStringLiteral("TAMAM"));
    BtnDuzenle->hide();
    BtnCikis->setText(QStringLiteral("ÇIKIŞ"));
    mt->addField(QStringLiteral("Sira"), QMetaType(QMetaType::Int));
    mt->addField(QStringLiteral("Onay"), QMetaType(QMetaType::Bool));
    for (const QString& a : {QStringLiteral("BelgeNo"), no, QStringLiteral("BK"), QStringLiteral("BankaUnvan"),
                             QStringLiteral("SK"), QStringLiteral("SubeUnvan")})
        mt->addField(a);
    mt->addField(QStringLiteral("Vade"), QMetaType(QMetaType::QDate));
    mt->addField(QStringLiteral("PB"));
    mt->addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), QStringLiteral("###,###.00"));
    auto* l = new QVBoxLayout(cxGroupBox2);
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    // Sira holds the reading order. It stays hidden, but BtnTamamClick sorts by it, so the
    // hand-over does not follow a sort the user has made in the grid.
    dbgTV->addColumn(QStringLiteral("dbgTVSira"), QStringLiteral("Sira"), QStringLiteral("Sira"), 10)->setVisible(false);
    for (const char* a : {"Onay", "BelgeNo", "No", "BK", "BankaUnvan", "SK", "SubeUnvan", "Vade", "PB", "Tutar"}) {
        // The entry No stands for the instrument's own number field, whose name must equal the one
        // added to the table above and the key FormShow fills.
        const QString ad = qstrcmp(a, "No") == 0 ? no : QLatin1String(a);
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + ad, ad, ad, 80);
        c->setReadOnly(ad != QLatin1String("Onay"));
        // notes name no bank or branch
        static const QStringList banka{QStringLiteral("BK"), QStringLiteral("BankaUnvan"), QStringLiteral("SK"),
                                       QStringLiteral("SubeUnvan")};
        c->setVisible(arac.bankali || !banka.contains(ad));
    }
    QFont f = dbgTV->font();
    f.setBold(true);
    dbgTV->setFont(f);
    dbgTV->setTable(mt);
    dbgTV->setEditable(true);
    dbgTV->setInsertAllowed(false);
    dbgTV->setDeleteAllowed(false);
    l->addWidget(dbgTV);
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { reject(); });
}

TFCekSecim::~TFCekSecim()
{
    // Grid and table are both destroyed later, with the dialog's children. Detaching here keeps
    // the grid from holding a deleted table, whichever of them goes first.
    dbgTV->setTable(nullptr);
}

void TFCekSecim::FormShow()
{
    TFBaseRaporDialog::FormShow();
    if (m_okundu)
        return;
    // The list is read once per dialog; showing it again keeps the rows and the ticks already
    // made.
    m_okundu = true;
    mt->beginUpdate();
    int sira = 0;
    for (const BordroSatiri& s : m_servis.guncelCekler(m_filtre))
        mt->appendRow(QVariantMap{{QStringLiteral("Sira"), sira++},
                                  {QStringLiteral("Onay"), false},
                                  {QStringLiteral("BelgeNo"), s.belgeNo},
                                  {QLatin1String(m_servis.arac().noAlan), s.cekNo},
                                  {QStringLiteral("BK"), s.bk},
                                  {QStringLiteral("BankaUnvan"), Dm ? Dm->GetBankaUnvanList(s.bk) : QString()},
                                  {QStringLiteral("SK"), s.sk},
                                  {QStringLiteral("SubeUnvan"), Dm ? Dm->GetSubeUnvan(s.bk, s.sk) : QString()},
                                  {QStringLiteral("Vade"), s.vade},
                                  {QStringLiteral("PB"), m_filtre.paraBirimi},
                                  {QStringLiteral("Tutar"), s.tutar}});
    mt->endUpdate();
}

void TFCekSecim::BtnTamamClick()
{
    // Closes the edit in progress, so that a tick just set is in the table before the rows are
    // scanned.
    dbgTV->postRow();
    QList<std::pair<int, QString>> secilen;
    for (int r = 0; r < mt->rowCount(); ++r)
        if (mt->value(r, QStringLiteral("Onay")).toBool())
            secilen.append({mt->value(r, QStringLiteral("Sira")).toInt(), mt->value(r, QStringLiteral("BelgeNo")).toString()});
    std::sort(secilen.begin(), secilen.end());
    for (const auto& [sira, belge] : secilen) {
        Q_UNUSED(sira);
        // A refusal ends the hand-over with the dialog open. Accepted numbers lose their tick
        // below, so a second press does not offer them again: with 2, 5 and 7 ticked and 5
        // refused, 5 and 7 stay ticked.
        if (!m_al(belge))
            return;
        const int r = mt->locate(QStringLiteral("BelgeNo"), belge);
        if (r >= 0)
            mt->setValue(r, QStringLiteral("Onay"), false);
    }
    accept();
}

} // namespace talvo

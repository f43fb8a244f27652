#pragma once
// The count slip as a member of the stock-document family: its hooks (no waybill number, the
// lock of a built count) and what is its own: the difference link and the merge of slips.
#include "core/IleriBildirimler.h"
#include "stock/movements/StokBelgesi.h"

#include <QDate>
#include <QList>
#include <QString>

namespace talvo {

inline const QString kSayimKilitMesaji = QStringLiteral("Sayım farkı fişi oluşturulmuş hareketler birleştirilemez!");

const StokBelgeTuru& sayimFisiTuru();
// A link that locks: neither empty nor "0".
bool sayimKilitli(const QString& link);
// The unlocked-count condition on the header (no alias).
QString sayimAcikKosulu();

class SayimFisiKancasi : public StokBelgeKancasi {
public:
    bool irsaliyeVar() const override { return false; }
    QString silmeKaydiTablosu() const override { return QStringLiteral("SSS_HR_BASSAYIMFISI"); }
    QString yazmaKosulu() const override { return sayimAcikKosulu(); }
    QString kilitMesaji() const override { return kSayimKilitMesaji; }
};

// A slip the merge picker offers.
struct SayimSecimSatiri {
    qint64 hareketNo = 0;
    QString aciklama, depoKod;
    QDate tarih;
    double topMiktar = 0;
};

class SayimFisiService {
public:
    explicit SayimFisiService(TDm& dm) : m_dm(dm) {}

    // `link_sayimfarkfisno` as stored now (empty for NULL).
    QString link(qint64 hareketNo);
    // The live, unlocked slips of the warehouse that have lines, but the kept one, by number.
    QList<SayimSecimSatiri> birlestirilecekler(const QString& depoKod, qint64 tutulan);
    // Moves the lines of the ticked slips (in the given order) to the kept one, each moved
    // line's number raised by the running offset + 1, logs and removes their headers; one
    // transaction. Every slip is claimed as live and unlocked first: StokRed otherwise.
    void birlestir(qint64 tutulan, const QList<qint64>& secilenler);

private:
    TDm& m_dm;
};

} // namespace talvo

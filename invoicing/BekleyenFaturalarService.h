#pragma once
// The documents still waiting for an invoice, of one kind, within the user's account and
// warehouse rights; sales despatches by their shipping and payment state.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace talvo {

class BekleyenFaturalarService {
public:
    explicit BekleyenFaturalarService(TDm& dm) : m_dm(dm) {}

    // "Satış", "Satış İade", "Alış", "Alış İade".
    static const QStringList& turler();
    // "Onaylandı", "Kargo Bekleniyor", "Ödeme Bekleniyor": states 0, 1, 2.
    static const QStringList& durumlar();
    static void alanlar(MemTable& mt);

    // How "Fatura" opens the invoice from movements for a kind.
    struct FaturaAcilisi {
        int formNo;
        const char* faturaTip;
        const char* tipHesapNo;
        const char* hareketTip;
    };
    static const FaturaAcilisi& faturaAcilisi(int tur);

    // The documents of kind `tur` (index of turler()) for tab `sekme` (0, 1, 2). Tabs 1 and 2
    // list sales despatches only; for the other kinds they stay empty. adim is called per row
    // read (false: cancelled); a cancelled run returns false and leaves mt as it was.
    using Adim = std::function<bool(int konum, int toplam)>;
    bool listele(int tur, int sekme, MemTable& mt, const Adim& adim = {}) const;
    // Stores a despatch's state as its text shows it, in one write transaction. An unknown
    // text throws Error and stores nothing.
    void durumYaz(qint64 hareketNo, const QString& durum) const;

private:
    TDm& m_dm;
};

} // namespace talvo

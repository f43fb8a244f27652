#pragma once
// What the cheque and note position screens take from an opener (the financial summary): the
// ticked dishonoured item, the status, the output currency, own documents only, and the kind
// condition chosen from fixed fragments. The screens implement it; openers reach them through
// Screens and this interface only.
#include <QString>

namespace talvo {

// The kind condition of a cheque or note, one of fixed fragments, never typed text.
enum class BelgeTipi { Hepsi, SifirDegil, Sifir, Kendi };
// The fragment on the header's kind column ("cektip" or "senettip"), header alias "bc":
// "", " and bc.cektip<>0 ", " and bc.cektip=0 ", " and bc.cektip=9 ".
QString belgeTipiKosulu(BelgeTipi t, const QString& kolon);

struct CekSenetOnAyar {
    QString karsiliksiz;   // the chbKarsiliksiz item ticked ("CARI" or "KARSILIKSIZ"), the other unticked
    QString durum;         // the chb_Durum status ticked alone; "HEPSI" ticks every status
    QString dokumPB;       // cb_DokumPB
    bool kendi = false;    // chb_KestigimizCekler / chb_KestigimizSenetler
};

class CekSenetEkraniArayuz {
public:
    virtual ~CekSenetEkraniArayuz() = default;
    virtual void onAyarla(const CekSenetOnAyar& a) = 0;
    virtual void tipAyarla(BelgeTipi t) = 0;   // CekTip / SenetTip
    virtual void BtnYazdirClick() = 0;
};

} // namespace talvo

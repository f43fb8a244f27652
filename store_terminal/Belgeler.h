#pragma once
// The terminal's stock documents that share the one document form, each under its own class
// name with its family row: the despatch, the despatch return, the goods receipt, the
// purchase return, the stock count slip, the warehouse transfer, the priced warehouse
// transfer and the purchase and its return with prices.
#include "store_terminal/TerminalBelgeFormu.h"

namespace kaspo {

class TFSevk : public TFTerminalBelgesi {
    Q_OBJECT
public:
    explicit TFSevk(QWidget* parent = nullptr);
};

class TFSevkIadesi : public TFTerminalBelgesi {
    Q_OBJECT
public:
    explicit TFSevkIadesi(QWidget* parent = nullptr);
};

class TFMalGiris : public TFTerminalBelgesi {
    Q_OBJECT
public:
    explicit TFMalGiris(QWidget* parent = nullptr);
};

class TFAlisIadesi : public TFTerminalBelgesi {
    Q_OBJECT
public:
    explicit TFAlisIadesi(QWidget* parent = nullptr);
};

class TFSayimFisi : public TFTerminalBelgesi {
    Q_OBJECT
public:
    explicit TFSayimFisi(QWidget* parent = nullptr);
};

class TFNakil : public TFTerminalBelgesi {
    Q_OBJECT
public:
    explicit TFNakil(QWidget* parent = nullptr);
};

class TFNakilFiyatli : public TFTerminalBelgesi {
    Q_OBJECT
public:
    explicit TFNakilFiyatli(QWidget* parent = nullptr);
};

// The purchase and the purchase return with prices.
class TFSatinAlma : public TFTerminalBelgesi {
    Q_OBJECT
public:
    explicit TFSatinAlma(QWidget* parent = nullptr);
};

class TFSatinAlmaIade : public TFTerminalBelgesi {
    Q_OBJECT
public:
    explicit TFSatinAlmaIade(QWidget* parent = nullptr);
};

// Registers the terminal's document screens.
void belgeEkranlariniKaydet();

} // namespace kaspo

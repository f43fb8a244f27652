-- The store's walk-in customer (the default customer of a new till receipt) has the
-- pre-accounting sub-account a sale posts its customer side to.
UPDATE om_kr_mskart SET onmhshesapno = '120.01.00900'
  WHERE kebir = '120' AND kartno = '0900' AND COALESCE(TRIM(onmhshesapno), '') = '';

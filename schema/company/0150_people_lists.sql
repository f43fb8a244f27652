-- The sales representatives and cashiers the store documents pick by code. The customer
-- representatives' table came with the account card; each list is stored whole.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'OM_KR_PLASIYER')) THEN
    EXECUTE STATEMENT 'CREATE TABLE om_kr_plasiyer (
      id     VARCHAR(50),
      unvan  VARCHAR(200))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'OM_KR_KASIYER')) THEN
    EXECUTE STATEMENT 'CREATE TABLE om_kr_kasiyer (
      id     VARCHAR(50),
      unvan  VARCHAR(200))';
END^

SET TERM ; ^

import JuboLark

PartnerGiftPanel {
    container: list.rows
    choiceTemplate: list.choiceTemplate
    resultTemplate: list.resultTemplate
    rowTemplate: list.newsTemplate
    emptyTemplate: list.noContestWinner

    GiftList { id: list; title: "Les envies du club" }
}

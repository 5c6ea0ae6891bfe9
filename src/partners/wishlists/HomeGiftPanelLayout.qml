import JuboLark

HomeGiftPanel {
    container: list.rows
    choiceTemplate: list.choiceTemplate
    resultTemplate: list.resultTemplate
    rowTemplate: list.newsTemplate
    emptyTemplate: list.noContestWinner

    GiftList { id: list; title: "Vos envies" }
}

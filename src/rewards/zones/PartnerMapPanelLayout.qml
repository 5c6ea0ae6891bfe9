import JuboLark

PartnerMapPanel {
    hasUserHeader: true
    header: page.header
    mapPlaceholder: page.placeholder
    titleDetails: page.title
    descriptionDetails: page.description
    buttonClaimReward: page.claim

    ZoneMapPage { id: page; modalText: "Me situer"; modalHandler: "ShowJubozoneModal" }
}

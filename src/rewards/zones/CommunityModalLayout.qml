import JuboLark

CommunityModal {
    rect: dialog.placeholder

    MapDialog { id: dialog; text: "Communauté" }
}

import JuboLark

JubozoneModal {
    title: dialog.title
    background: dialog.background
    rect: dialog.placeholder

    MapDialog { id: dialog; text: "JuboZone" }
}

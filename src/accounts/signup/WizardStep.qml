import JuboLark

Group {
    objectName: "Step"
    FocusOrder.step: true
}

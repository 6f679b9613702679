import Kovanta

PlaceholderPage {
    title: "Type & Color"
}

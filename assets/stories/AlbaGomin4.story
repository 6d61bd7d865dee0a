page backdrop=rooms/room1 speaker=Name_Drovik term=Story_AlbaGomin4_1
  prop story/props/piano x=130 y=-155 scale=0.85
  figure worker4 blink x=30 y=-180 scale=0.85
  figure drovik1 smile x=-140 y=-180 scale=0.8
  prop story/props/notes x=130 y=30 scale=0.8

page backdrop=story/backdrops/gloom speaker=Alba03 term=Story_AlbaGomin4_2
  prop story/props/piano x=-100 y=-165
  figure worker4 sad x=100 y=-175 scale=0.9 flip

page backdrop=story/backdrops/night_street speaker=Name_Drovik term=Story_AlbaGomin4_3
  figure drovik1 happy x=-60 y=-175 scale=0.9
  figure worker4 cry x=120 y=-175 scale=0.9 flip
  prop story/props/notes x=20 y=80 scale=0.7

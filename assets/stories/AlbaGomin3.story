page backdrop=story/backdrops/street speaker=Alba02 term=Story_AlbaGomin3_1
  figure worker3 worried x=-40 y=-240 scale=1.3
  prop antiques/antique2 x=150 y=-178 scale=0.9

page backdrop=story/backdrops/gloom speaker=Alba02 term=Story_AlbaGomin3_2
  figure worker3 sad x=120 y=-175 scale=0.9 flip
  figure drovik1 worried x=-130 y=-175 scale=0.9

page backdrop=rooms/room16 speaker=Name_Drovik term=Story_AlbaGomin3_3
  figure drovik1 smug x=-105 y=-160 scale=0.7
  figure worker3 shocked x=85 y=-160 scale=0.7 flip

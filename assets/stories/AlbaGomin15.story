page backdrop=story/backdrops/galley speaker=Alba14 term=Story_AlbaGomin15_1
  figure worker15 angry x=-90 y=-175 scale=0.9
  prop story/props/table x=110 y=-180 scale=0.9
  prop story/props/soup x=75 y=-100 scale=0.7
  prop story/props/soup x=150 y=-100 scale=0.7

page backdrop=story/backdrops/kitchen speaker=Alba14 term=Story_AlbaGomin15_2
  figure worker15 cry x=0 y=-240 scale=1.3

page backdrop=story/backdrops/galley speaker=Name_Drovik term=Story_AlbaGomin15_3
  figure drovik1 worried x=-120 y=-175 scale=0.9
  prop story/props/soup x=0 y=-182 scale=0.8
  figure worker15 shocked x=125 y=-175 scale=0.9 flip
